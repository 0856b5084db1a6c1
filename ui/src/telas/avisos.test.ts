import { describe, expect, it } from 'vitest';
import { acoes_do_aviso, opcoes_de_dias } from './avisos';
import type { TipoAviso } from '../tipos';

describe('advance-notice choices', () => {
  it.each([
    [3, [1, 2, 3, 5, 7, 10]],
    [10, [1, 2, 3, 5, 7, 10]],
    [4, [1, 2, 3, 4, 5, 7, 10]],
    [15, [1, 2, 3, 5, 7, 10, 15]],
    [30, [1, 2, 3, 5, 7, 10, 30]],
  ])('stored %i offers %j', (guardado, opcoes) => {
    expect(opcoes_de_dias(guardado)).toEqual(opcoes);
  });
});

describe('actions of an alert', () => {
  it.each<[TipoAviso | string, string[]]>([
    ['apos_cancelamento', ['estorno']],
    ['cobranca_em_dobro', ['estorno']],
    ['teste_acabando', ['como-cancelar', 'editar']],
    ['renovacao_anual', ['como-cancelar', 'editar']],
    ['aumento', ['como-cancelar', 'editar']],
    ['mesmo_servico', ['como-cancelar', 'editar']],
    ['teste_acabou', ['mudar-ativa']],
    ['cobranca', []],
    ['sobreposicao', []],
    ['um_tipo_novo', []],
  ])('%s', (tipo, acoes) => {
    expect(acoes_do_aviso(tipo as TipoAviso)).toEqual(acoes);
  });
});

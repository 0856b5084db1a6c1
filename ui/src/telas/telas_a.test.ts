import { describe, expect, test } from 'vitest';
import { aplicar_idioma } from '../idioma';
import { assinatura_nova } from '../formato';
import type { Assinatura, Periodo, ProximaCobranca, Situacao } from '../tipos';
import { dias_do_calendario } from './calendario';
import { somas_por_moeda } from './cobrancas';
import { moedas_do_editor, mudar_dia_da_situacao, registro_para_salvar, trocar_situacao } from './editor';
import { linhas_lista, no_filtro, type Filtro } from './lista';

function sub(id: number, valor: number, periodo: Periodo, situacao: Situacao = { tipo: 'ativa' }, moeda = 'BRL'): Assinatura {
  return { ...assinatura_nova(), id, nome: `s${id}`, valor, periodo, situacao, moeda };
}

describe('lista', () => {
  test('ativas antes das outras, depois o maior mensal em centavos, empates na ordem guardada', () => {
    const lista = [
      sub(1, 4000, 'mensal'),
      sub(2, 99999, 'mensal', { tipo: 'cancelada', em: '2026-01-01' }),
      sub(3, 1000, 'semanal'), // 43.33 a month
      sub(4, 12000, 'anual'), // 10.00 a month
      sub(5, 1000, 'mensal', { tipo: 'teste', termina: '2026-01-01' }),
      sub(6, 1000, 'mensal', { tipo: 'ativa' }, 'USD'), // same cents as 5: stored order stays
      sub(7, 500, 'mensal', { tipo: 'pausada' }),
    ];
    expect(linhas_lista(lista, 'todas').map((a) => a.id)).toEqual([3, 1, 4, 5, 6, 2, 7]);
    expect(linhas_lista(lista, 'canceladas').map((a) => a.id)).toEqual([2, 7]);
  });

  test.each<[Filtro, Situacao['tipo'][]]>([
    ['todas', ['ativa', 'teste', 'pausada', 'cancelada']],
    ['ativas', ['ativa']],
    ['teste', ['teste']],
    ['canceladas', ['pausada', 'cancelada']],
  ])('filtro %s', (f, membros) => {
    const situacoes: Situacao[] = [
      { tipo: 'ativa' },
      { tipo: 'teste', termina: '2026-01-01' },
      { tipo: 'pausada' },
      { tipo: 'cancelada', em: '2026-01-01' },
    ];
    expect(situacoes.filter((x) => no_filtro(sub(1, 1, 'mensal', x), f)).map((x) => x.tipo)).toEqual(membros);
  });
});

describe('somas', () => {
  test('por moeda, na ordem em que cada moeda aparece, sem converter', () => {
    const linhas = [
      { valor: 2000, moeda: 'USD' },
      { valor: 5590, moeda: 'BRL' },
      { valor: 1000, moeda: 'USD' },
    ];
    expect(somas_por_moeda(linhas)).toEqual([
      { moeda: 'USD', centavos: 3000 },
      { moeda: 'BRL', centavos: 5590 },
    ]);
  });
});

describe('calendário', () => {
  const r = (data: string, valor: number): ProximaCobranca => ({
    id: 1, nome: 'x', data, valor, moeda: 'BRL', fim_do_teste: false,
  });
  test('um grupo por dia e um título de mês a cada mês que muda, também na virada do ano', () => {
    const mes = (d: Date) => `${d.getFullYear()}-${d.getMonth() + 1}`;
    const grupos = dias_do_calendario(
      [r('2026-12-30', 9), r('2026-12-30', 5), r('2026-12-31', 1), r('2027-01-02', 1), r('2027-03-01', 1)],
      mes,
    );
    expect(grupos.map((g) => [g.data, g.linhas.map((l) => l.valor), g.mes])).toEqual([
      ['2026-12-30', [9, 5], '2026-12'],
      ['2026-12-31', [1], null],
      ['2027-01-02', [1], '2027-1'],
      ['2027-03-01', [1], '2027-3'],
    ]);
  });
});

describe('editor', () => {
  test('a situação nova parte do dia da atual: fim do teste vira dia do cancelamento', () => {
    const teste: Situacao = { tipo: 'teste', termina: '2026-05-10' };
    expect(trocar_situacao(teste, 'cancelada')).toEqual({ tipo: 'cancelada', em: '2026-05-10' });
    expect(trocar_situacao(teste, 'pausada')).toEqual({ tipo: 'pausada' });
    expect(mudar_dia_da_situacao({ tipo: 'cancelada', em: '2026-05-10' }, '2026-06-01')).toEqual({
      tipo: 'cancelada',
      em: '2026-06-01',
    });
  });

  test('moedas: as cinco de sempre e a do registro quando é outra', () => {
    expect(moedas_do_editor('CHF')).toEqual(['BRL', 'USD', 'EUR', 'GBP', 'JPY', 'CHF']);
    expect(moedas_do_editor('EUR')).toEqual(['BRL', 'USD', 'EUR', 'GBP', 'JPY']);
  });

  test('registro enviado: chaves na ordem, nome aparado, valor lido, dia da próxima (nenhum se semanal)', () => {
    aplicar_idioma('pt-BR', false);
    const { notas, ...resto } = { ...sub(7, 0, 'mensal'), nome: '  Netflix ', proxima: '2026-03-05' };
    const copia = { notas, ...resto, extra: 1 } as unknown as Assinatura;
    const aberto = { ...sub(7, 0, 'mensal'), proxima: '2026-02-28', dia: 31 };
    const r = registro_para_salvar(copia, 3990, aberto);
    expect(Object.keys(r)).toEqual([
      'id', 'nome', 'servico', 'categoria', 'valor', 'moeda', 'periodo', 'proxima', 'dia', 'situacao',
      'pagamento', 'responsavel', 'centro_de_custo', 'notas', 'chave', 'historico', 'apos_cancelamento',
      'duplicadas', 'vista_em', 'criada', 'extra',
    ]);
    expect([r.nome, r.valor, r.dia]).toEqual(['Netflix', 3990, 5]);
    expect(registro_para_salvar({ ...copia, periodo: 'semanal' }, 100, aberto).dia).toBeNull();
  });
});

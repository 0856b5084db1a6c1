import { afterEach, describe, expect, test, vi } from 'vitest';
import { comandos, controlar_janela, escolher_extratos, hoje_tela, ouvir_arrastar, texto_do_erro } from './comandos';
import type { EventoArrasto } from './concha';
import { aplicar_idioma, traduzir_tela } from './idioma';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
  aplicar_idioma('pt-BR', false);
});

function concha_de_teste() {
  const chamadas: [string, unknown][] = [];
  const janela: string[] = [];
  const c = {
    resposta: undefined as unknown,
    invocar: vi.fn(async (comando: string, argumentos: unknown) => {
      chamadas.push([comando, argumentos]);
      return c.resposta;
    }),
    abrir_arquivos: vi.fn(async () => c.resposta),
    ouvinte: undefined as ((e: EventoArrasto) => void) | undefined,
    ouvir_arquivos: async (f: (e: EventoArrasto) => void) => {
      c.ouvinte = f;
      return () => {};
    },
    janela: {
      minimizar: () => janela.push('minimizar'),
      alternar_maximizar: () => janela.push('alternar_maximizar'),
      fechar: () => janela.push('fechar'),
      arrastar: () => {
        throw new Error('no');
      },
    },
  };
  vi.stubGlobal('window', { __LUMORA__: c });
  return { c, chamadas, janela };
}

describe('texto_do_erro', () => {
  const ciclico: Record<string, unknown> = { a: 1 };
  ciclico.eu = ciclico;
  test.each<[string, unknown, string]>([
    ['nao_achada', { erro: 'nao_achada' }, traduzir_tela('erro-tela-nao-achada')],
    ['invalida', { erro: 'invalida', motivo: 'Confira o valor.' }, 'Confira o valor.'],
    ['disco', { erro: 'disco', mensagem: 'No space left on device (os error 28)' }, traduzir_tela('erro-tela-disco', { erro: 'No space left on device (os error 28)' })],
    ['a text', 'command xyz not found', 'command xyz not found'],
    ['an unknown object', { codigo: 7, detalhe: 'x' }, '{"codigo":7,"detalhe":"x"}'],
    ['an unknown erro kind', { erro: 'outro' }, '{"erro":"outro"}'],
    ['invalida without motivo', { erro: 'invalida' }, '{"erro":"invalida"}'],
    ['a list', [1, 'a'], '[1,"a"]'],
    ['null', null, 'null'],
    ['a number', 42, '42'],
    ['undefined', undefined, 'undefined'],
    ['an Error', new Error('falhou'), 'falhou'],
    ['a cycle', ciclico, '{"a":1,"eu":"…"}'],
    ['a big integer', { n: 10n }, '{"n":"10"}'],
  ])('%s', (_nome, erro, texto) => {
    expect(texto_do_erro(erro)).toBe(texto);
    expect(texto_do_erro(erro)).not.toContain('[object');
  });

  test('disco shows the system text inside the screens’ message', () => {
    expect(traduzir_tela('erro-tela-disco', { erro: 'M' })).toContain('M');
    expect(traduzir_tela('erro-tela-nao-achada')).not.toBe('erro-tela-nao-achada');
  });
});

describe('command wrappers', () => {
  test('hoje_tela is the local calendar day, late at night too', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 0, 9, 23, 59));
    expect(hoje_tela()).toBe('2026-01-09');
    vi.setSystemTime(new Date(2026, 11, 31, 0, 1));
    expect(hoje_tela()).toBe('2026-12-31');
  });

  test('dated commands take today at the moment of each call', async () => {
    const { c, chamadas } = concha_de_teste();
    c.resposta = {};
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 11, 31, 23, 59));
    await comandos.ver();
    vi.setSystemTime(new Date(2027, 0, 1, 0, 1));
    await comandos.marcar_cancelada(4, '2026-12-30');
    await comandos.gerar_relatorio(null, 'Ana');
    await comandos.sobre();
    await comandos.aviso_ao_ligar(true);
    expect(chamadas).toEqual([
      ['ver', { hoje: '2026-12-31' }],
      ['marcar_cancelada', { id: 4, em: '2026-12-30', hoje: '2027-01-01' }],
      ['gerar_relatorio', { empresa: null, feitoPor: 'Ana', hoje: '2027-01-01' }],
      ['sobre', {}],
      ['aviso_ao_ligar', { ligar: true }],
    ]);
  });

  test('a failure comes back exactly as it was', async () => {
    const { c } = concha_de_teste();
    const erro = { erro: 'disco', mensagem: 'x' };
    c.invocar.mockRejectedValueOnce(erro);
    await expect(comandos.ver()).rejects.toBe(erro);
  });

  test('without the shell a command fails, it does not throw', async () => {
    vi.stubGlobal('window', {});
    await expect(comandos.sobre()).rejects.toBeTypeOf('string');
  });

  test.each<[unknown, string[]]>([
    [null, []],
    ['/a/extrato.ofx', ['/a/extrato.ofx']],
    [['/a/1.csv', '/b/2.ofx'], ['/a/1.csv', '/b/2.ofx']],
  ])('escolher_extratos with the answer %j', async (resposta, caminhos) => {
    const { c } = concha_de_teste();
    c.resposta = resposta;
    expect(await escolher_extratos()).toEqual(caminhos);
    const pedido = c.abrir_arquivos.mock.calls[0] as unknown as [{ filtros: { extensoes: string[] }[] }];
    expect(pedido[0].filtros.map((f) => f.extensoes)).toEqual([['ofx', 'qfx', 'csv', 'txt'], ['*']]);
  });

  test('ouvir_arrastar reports hovering and the dropped paths', async () => {
    const { c } = concha_de_teste();
    const visto: unknown[] = [];
    await ouvir_arrastar((p) => visto.push(p), (h) => visto.push(h));
    c.ouvinte!({ tipo: 'entrar', caminhos: ['/x'] });
    c.ouvinte!({ tipo: 'mover' });
    c.ouvinte!({ tipo: 'soltar', caminhos: ['/x', '/y'] });
    c.ouvinte!({ tipo: 'sair' });
    c.ouvinte!({ tipo: 'entrar', caminhos: ['/x'] });
    c.ouvinte!({ tipo: 'cancelado' } as never);
    expect(visto).toEqual([true, true, false, ['/x', '/y'], false, true, false]);
  });

  test('controlar_janela maps the actions and swallows failures', async () => {
    const { janela } = concha_de_teste();
    for (const acao of ['minimizar', 'maximizar', 'fechar', 'outra']) controlar_janela(acao);
    await Promise.resolve();
    expect(janela).toEqual(['minimizar', 'alternar_maximizar', 'fechar', 'fechar']);
  });
});

import { describe, expect, it } from 'vitest';
import type { Encontrada, ResultadoImportacao } from '../tipos';
import {
  alternar_guardar,
  alternar_ignorar,
  escolhas_iniciais,
  escolhas_sem_as_tratadas,
  falha_mudou_a_lista,
  nome_do_arquivo,
  sem_as_tratadas,
  type Escolhas,
} from './importar';

function encontrada(id: string, confianca: Encontrada['confianca'], parou = false): Encontrada {
  return {
    id,
    chave: id,
    nome: id,
    servico: null,
    categoria: 'outros',
    periodo: 'mensal',
    periodo_certo: true,
    valor: 1000,
    moeda: 'BRL',
    cobrancas: [],
    ultima: '2026-01-01',
    proxima: '2026-02-01',
    dia: 1,
    confianca,
    aumento: null,
    duplicadas: [],
    parou,
  };
}

const ordenado = (e: Escolhas) => ({ guardar: [...e.guardar].sort(), ignorar: [...e.ignorar].sort() });

describe('starting ticks', () => {
  it('ticks every candidate but a single charge and a stopped series', () => {
    const novas = [
      encontrada('alta', 'alta'),
      encontrada('media', 'media'),
      encontrada('baixa', 'baixa'),
      encontrada('parou', 'alta', true),
      encontrada('media-parou', 'media', true),
    ];
    expect(ordenado(escolhas_iniciais(novas))).toEqual({ guardar: ['alta', 'media'], ignorar: [] });
  });
});

describe('ticking and marking', () => {
  const inicio: Escolhas = { guardar: new Set(['a']), ignorar: new Set(['b']) };
  it.each([
    ['row on a ticked one unticks it', alternar_guardar, 'a', { guardar: [], ignorar: ['b'] }],
    ['row on a marked one ticks it and drops the mark', alternar_guardar, 'b', { guardar: ['a', 'b'], ignorar: [] }],
    ['row on a plain one ticks it', alternar_guardar, 'c', { guardar: ['a', 'c'], ignorar: ['b'] }],
    ['mark on a ticked one unticks it', alternar_ignorar, 'a', { guardar: [], ignorar: ['a', 'b'] }],
    ['mark on a marked one removes the mark', alternar_ignorar, 'b', { guardar: ['a'], ignorar: [] }],
    ['mark on a plain one marks it', alternar_ignorar, 'c', { guardar: ['a'], ignorar: ['b', 'c'] }],
  ])('%s', (_nome, acao, id, esperado) => {
    const depois = acao(inicio, id);
    expect(ordenado(depois)).toEqual(esperado);
    for (const x of depois.guardar) expect(depois.ignorar.has(x)).toBe(false);
    expect(ordenado(inicio)).toEqual({ guardar: ['a'], ignorar: ['b'] });
  });
});

describe('after a save', () => {
  it('keeps the candidates that were in neither set, in their order', () => {
    const r = { novas: ['a', 'b', 'c', 'd'].map((id) => encontrada(id, 'alta')) } as ResultadoImportacao;
    expect(sem_as_tratadas(r, ['c'], ['a']).novas.map((e) => e.id)).toEqual(['b', 'd']);
  });

  it('drops the ticks of the sent candidates and keeps those made since', () => {
    const agora: Escolhas = { guardar: new Set(['a', 'c']), ignorar: new Set(['b', 'd']) };
    expect(ordenado(escolhas_sem_as_tratadas(agora, ['a'], ['b']))).toEqual({ guardar: ['c'], ignorar: ['d'] });
  });

  it.each([
    ['a refused candidate may have changed the list', { erro: 'invalida', motivo: 'Confira o valor.' }, true],
    ['a record not found may have', { erro: 'nao_achada' }, true],
    ["the shell's own text may have", 'argumento ausente: ids', true],
    ['a failed write of the list left it as it was', { erro: 'disco', mensagem: 'disco cheio (os error 28)' }, false],
  ])('%s', (_nome, erro, mudou) => {
    expect(falha_mudou_a_lista(erro)).toBe(mudou);
  });
});

describe('file name', () => {
  it.each([
    ['/home/ana/extratos/nubank.ofx', 'nubank.ofx'],
    ['C:\\Users\\Ana\\extrato março.csv', 'extrato março.csv'],
    ['C:\\pasta/mista\\fatura.csv', 'fatura.csv'],
    ['solto.csv', 'solto.csv'],
    ['/uma/pasta/', ''],
  ])('%s gives %s', (caminho, nome) => {
    expect(nome_do_arquivo(caminho)).toBe(nome);
  });
});

import { afterAll, afterEach, beforeAll, describe, expect, test, vi } from 'vitest';
import {
  assinatura_nova,
  codigo_carta_tela,
  data_curta_tela,
  data_tela,
  dica_tela,
  dinheiro_tela,
  distancia_em_dias_tela,
  idioma_carta_tela,
  ler_valor_tela,
  marca_decimal_tela,
  mensal_equivalente_tela,
  moeda_padrao,
  quando_tela,
  subiu_tela,
  valor_no_campo_tela,
} from './formato';
import { aplicar_idioma, traduzir_plural_tela, traduzir_tela } from './idioma';
import type { Assinatura, Idioma, Painel, Periodo } from './tipos';

const FUSO_ORIGINAL = process.env.TZ;

function no_fuso(fuso: string) {
  beforeAll(() => {
    process.env.TZ = fuso;
    // The zone must really be in force, or these tests would prove nothing.
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(fuso);
  });
  afterAll(() => {
    process.env.TZ = FUSO_ORIGINAL;
  });
}

/** Fixes the clock at a local hour of a day. */
function hoje_as(dia: string, hora = 9) {
  const [a, m, d] = dia.split('-').map(Number);
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(a!, m! - 1, d!, hora, 30));
}

afterEach(() => {
  vi.useRealTimers();
  aplicar_idioma('pt-BR', false);
});

describe('ler_valor_tela', () => {
  test.each([
    ['44,90', 4490],
    ['44.90', 4490],
    ['1.234,56', 123456],
    ['1,234.56', 123456],
    ['1.234', 123400],
    ['12,345', 1234500],
    ['1,5', 150],
    [',5', 50],
    ['5,', 500],
    ['1.2.3', 12300],
    ['0,004', 400],
    ['R$ 39,90', 3990],
    ['US$ 1,234.50', 123450],
    ['-5', 500],
    ['  7  ', 700],
    ['1,234,567.891', 123456789],
    ['1,234.005', 123401],
    ['١٢٣', null],
    ['0', null],
    ['0,00', null],
    ['abc', null],
    ['', null],
    ['   ', null],
  ])('%j gives %j', (texto, centavos) => {
    expect(ler_valor_tela(texto)).toBe(centavos);
  });
});

describe('mensal_equivalente_tela', () => {
  test.each<[number, Periodo, number]>([
    [1000, 'semanal', 4333],
    [1000, 'mensal', 1000],
    [1000, 'bimestral', 500],
    [1000, 'trimestral', 333],
    [1000, 'semestral', 167],
    [1000, 'anual', 83],
    [6, 'anual', 1],
    [5, 'anual', 0],
    [3, 'semanal', 13],
  ])('%i %s gives %i', (centavos, periodo, mensal) => {
    expect(mensal_equivalente_tela(centavos, periodo)).toBe(mensal);
  });
});

describe('dinheiro_tela in every language', () => {
  test.each<[Idioma, string, string]>([
    ['pt-BR', 'BRL', 'R$\u00a044,90'],
    ['pt-PT', 'EUR', '44,90\u00a0€'],
    ['en', 'USD', '$44.90'],
    ['es', 'EUR', '44,90\u00a0€'],
    ['fr', 'EUR', '44,90\u00a0€'],
    ['de', 'EUR', '44,90\u00a0€'],
    ['it', 'EUR', '44,90\u00a0€'],
    ['ja', 'JPY', '￥45'],
    ['ar', 'USD', '\u2066$44.90\u2069'],
  ])('%s %s', (idioma, moeda, esperado) => {
    aplicar_idioma(idioma, false);
    expect(dinheiro_tela(4490, moeda)).toBe(esperado);
  });

  test.each<Idioma>(['pt-BR', 'en', 'ja', 'ar'])('a currency the locale refuses gives the plain form in %s', (idioma) => {
    aplicar_idioma(idioma, false);
    expect(dinheiro_tela(1234, 'XX')).toBe('XX 12.34');
    expect(dinheiro_tela(-5, 'XX')).toBe('XX -0.05');
  });

  test('the formatter of one language is not reused by another', () => {
    aplicar_idioma('en', false);
    expect(dinheiro_tela(100, 'EUR')).toBe('€1.00');
    aplicar_idioma('de', false);
    expect(dinheiro_tela(100, 'EUR')).toBe('1,00\u00a0€');
  });
});

describe('amount in an input field', () => {
  test.each<[Idioma, number, string, string]>([
    ['pt-BR', 3990, '39,90', ','],
    ['en', 3990, '39.90', '.'],
    ['de', 123456, '1234,56', ','],
    ['ja', 5, '0.05', '.'],
    ['ar', 3990, '39.90', '.'],
    ['pt-BR', -250, '-2,50', ','],
  ])('%s %i', (idioma, centavos, campo, marca) => {
    aplicar_idioma(idioma, false);
    expect(marca_decimal_tela()).toBe(marca);
    expect(valor_no_campo_tela(centavos)).toBe(campo);
    if (centavos > 0) expect(ler_valor_tela(campo)).toBe(centavos);
  });
});

describe.each(['America/Sao_Paulo', 'America/Los_Angeles', 'Pacific/Honolulu', 'Asia/Tokyo'])('days in %s', (fuso) => {
  no_fuso(fuso);

  test('a day is its own calendar day, never the one before', () => {
    expect(data_tela('2025-12-31')).toBe('31/12/2025');
    expect(data_tela('2026-01-01')).toBe('01/01/2026');
    expect(data_curta_tela('2026-03-01')).toBe('01/03');
    aplicar_idioma('en', false);
    expect(data_tela('2025-12-31')).toBe('12/31/2025');
    aplicar_idioma('de', false);
    expect(data_tela('2025-12-31')).toBe('31.12.2025');
    expect(data_curta_tela('2025-12-31')).toBe('31.12.');
    aplicar_idioma('ja', false);
    expect(data_tela('2025-12-31')).toBe('2025/12/31');
  });

  test.each([
    ['2026-12-31', '2027-01-01', 1],
    ['2026-12-30', '2027-01-05', 6],
    ['2027-01-01', '2026-12-31', -1],
    ['2026-01-31', '2026-03-01', 29],
    ['2024-02-28', '2024-03-01', 2],
    ['2026-03-07', '2026-03-09', 2],
    ['2026-11-01', '2026-11-02', 1],
  ])('from %s to %s is %i days, late at night too', (hoje, dia, dias) => {
    for (const hora of [0, 9, 23]) {
      hoje_as(hoje, hora);
      expect(distancia_em_dias_tela(dia)).toBe(dias);
    }
  });
});

describe('across daylight-saving changes', () => {
  no_fuso('America/New_York');
  test.each([
    ['2026-03-07', '2026-03-08', 1],
    ['2026-03-08', '2026-03-09', 1],
    ['2026-10-31', '2026-11-01', 1],
    ['2026-11-01', '2026-11-02', 1],
    ['2026-03-01', '2026-03-31', 30],
  ])('from %s to %s is %i', (hoje, dia, dias) => {
    hoje_as(hoje, 0);
    expect(distancia_em_dias_tela(dia)).toBe(dias);
  });
});

describe('quando_tela', () => {
  no_fuso('America/Sao_Paulo');
  test.each([
    ['2026-12-31', traduzir_tela('quando-hoje')],
    ['2027-01-01', traduzir_tela('quando-amanha')],
    ['2027-01-02', traduzir_plural_tela('quando-em-n-dias', 2)],
    ['2027-01-06', traduzir_plural_tela('quando-em-n-dias', 6)],
    ['2027-01-07', '07/01'],
    ['2026-12-30', '30/12'],
  ])('%s from 2026-12-31', (dia, texto) => {
    hoje_as('2026-12-31', 23);
    expect(quando_tela(dia)).toBe(texto);
  });

  test('the texts are real messages, not ids', () => {
    expect(traduzir_tela('quando-hoje')).not.toBe('quando-hoje');
    expect(traduzir_plural_tela('quando-em-n-dias', 2)).toContain('2');
  });
});

const BASE: Assinatura = {
  ...assinatura_nova(),
  id: 1,
  nome: 'x',
  valor: 1000,
  historico: [],
};

function com_aumento(dias_atras: number): Assinatura {
  const desde = new Date(2026, 11, 17 - dias_atras);
  const texto = `${desde.getFullYear()}-${String(desde.getMonth() + 1).padStart(2, '0')}-${String(desde.getDate()).padStart(2, '0')}`;
  return { ...BASE, historico: [{ desde: '2025-01-01', valor: 900 }, { desde: texto, valor: 1000 }] };
}

describe('records', () => {
  test.each<[Idioma, string]>([
    ['pt-BR', 'BRL'], ['pt-PT', 'EUR'], ['en', 'USD'], ['es', 'EUR'], ['fr', 'EUR'],
    ['de', 'EUR'], ['it', 'EUR'], ['ja', 'JPY'], ['ar', 'USD'],
  ])('default currency of %s is %s', (idioma, moeda) => {
    aplicar_idioma(idioma, false);
    expect(moeda_padrao()).toBe(moeda);
    expect(assinatura_nova().moeda).toBe(moeda);
  });

  test('the blank record has the twenty fields in order, today as next charge', () => {
    hoje_as('2026-02-03', 23);
    const a = assinatura_nova();
    expect(Object.keys(a)).toEqual([
      'id', 'nome', 'servico', 'categoria', 'valor', 'moeda', 'periodo', 'proxima', 'dia', 'situacao',
      'pagamento', 'responsavel', 'centro_de_custo', 'notas', 'chave', 'historico', 'apos_cancelamento',
      'duplicadas', 'vista_em', 'criada',
    ]);
    expect(a).toMatchObject({ id: 0, categoria: 'outros', valor: 0, periodo: 'mensal', proxima: '2026-02-03', situacao: { tipo: 'ativa' } });
    expect(assinatura_nova().historico).not.toBe(a.historico);
  });

  test.each([
    [30, true],
    [60, true],
    [61, false],
    [-10, true],
  ])('a rise %i days ago counts as recent: %s', (dias, subiu) => {
    hoje_as('2026-12-17');
    expect(subiu_tela(com_aumento(dias))).toBe(subiu);
  });

  test('a price that went down or a single price is no rise', () => {
    hoje_as('2026-12-17');
    expect(subiu_tela({ ...BASE, historico: [{ desde: '2026-12-01', valor: 1000 }] })).toBe(false);
    expect(subiu_tela({ ...BASE, historico: [{ desde: '2026-01-01', valor: 1200 }, { desde: '2026-12-01', valor: 1000 }] })).toBe(false);
  });

  test('letter language codes', () => {
    expect(codigo_carta_tela('pt-BR')).toBe('pt');
    expect(codigo_carta_tela('pt-PT')).toBe('pt-PT');
    expect(idioma_carta_tela('pt')).toBe('pt-BR');
    expect(idioma_carta_tela('ja')).toBe('ja');
  });
});

describe('dica_tela', () => {
  const painel = {
    dicas: [
      ['netflix', 'https://www.netflix.com/cancelplan', 'texto do programa'],
      ['servico-sem-texto', 'https://exemplo.test/', 'texto do programa para este'],
    ],
  } as unknown as Painel;

  test('no service, or a service without a row, gives none', () => {
    expect(dica_tela(null, painel)).toBeNull();
    expect(dica_tela('', painel)).toBeNull();
    expect(dica_tela('spotify', painel)).toBeNull();
  });

  test('the screens’ own tip wins; without one the program’s text is shown', () => {
    expect(dica_tela('netflix', painel)).toEqual({ site: 'https://www.netflix.com/cancelplan', texto: traduzir_tela('dica-netflix') });
    expect(dica_tela('servico-sem-texto', painel)).toEqual({ site: 'https://exemplo.test/', texto: 'texto do programa para este' });
  });
});

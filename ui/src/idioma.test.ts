import { afterEach, describe, expect, test, vi } from 'vitest';
import {
  aplicar_idioma,
  idioma_atual,
  idioma_da_tela,
  idioma_inicial_tela,
  idiomas_tela,
  localidade_tela,
  numero_tela,
  traduzir_plural_tela,
  traduzir_tela,
} from './idioma';
import type { Idioma } from './tipos';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  aplicar_idioma('pt-BR', false);
});

describe('idioma_da_tela', () => {
  test.each<[string, Idioma]>([
    ['pt_PT', 'pt-PT'],
    ['PT-br', 'pt-BR'],
    ['pt', 'pt-BR'],
    ['pt-AO', 'pt-PT'],
    ['pt-mz', 'pt-PT'],
    ['pt-TL', 'pt-PT'],
    ['pt-US', 'pt-BR'],
    ['pt_PT_x', 'pt-BR'],
    ['  de-AT  ', 'de'],
    ['en-GB', 'en'],
    ['ja-JP', 'ja'],
    ['ar-EG', 'ar'],
    ['ar_SA', 'ar'],
    ['es-419', 'es'],
    ['zh-CN', 'en'],
    ['xx', 'en'],
    ['-fr', 'pt-BR'],
    ['', 'pt-BR'],
    ['   ', 'pt-BR'],
  ])('%j gives %s', (etiqueta, codigo) => {
    expect(idioma_da_tela(etiqueta)).toBe(codigo);
  });

  test('each of the nine codes gives itself', () => {
    for (const { codigo } of idiomas_tela) expect(idioma_da_tela(codigo)).toBe(codigo);
  });
});

function com_navegador(guardado: string | null | Error, lingua: string | undefined) {
  const getItem = guardado instanceof Error ? () => { throw guardado; } : () => guardado;
  vi.stubGlobal('window', { localStorage: { getItem, setItem: () => {} } });
  vi.stubGlobal('navigator', { language: lingua });
}

describe('idioma_inicial_tela', () => {
  test.each<[string | null | Error, string | undefined, Idioma]>([
    ['pt_PT', 'de-DE', 'pt-PT'],
    ['xx', 'de-DE', 'en'],
    ['', 'de-DE', 'de'],
    [null, 'fr-CA', 'fr'],
    [null, 'zh-CN', 'en'],
    [null, '', 'pt-BR'],
    [null, undefined, 'pt-BR'],
    [new Error('SecurityError'), 'it-IT', 'it'],
  ])('stored %j, browser %j: %s', (guardado, lingua, codigo) => {
    com_navegador(guardado, lingua);
    expect(idioma_inicial_tela()).toBe(codigo);
  });
});

describe('aplicar_idioma', () => {
  function pagina() {
    const atributos: Record<string, string> = {};
    const guardados: Record<string, string> = {};
    vi.stubGlobal('document', { documentElement: { setAttribute: (k: string, v: string) => (atributos[k] = v) } });
    vi.stubGlobal('window', { localStorage: { getItem: () => null, setItem: (k: string, v: string) => (guardados[k] = v) } });
    return { atributos, guardados };
  }

  test('sets lang and dir; stores only when asked', () => {
    const { atributos, guardados } = pagina();
    aplicar_idioma('ar', false);
    expect(atributos).toEqual({ lang: 'ar', dir: 'rtl' });
    expect(guardados).toEqual({});
    aplicar_idioma('ja', true);
    expect(atributos).toEqual({ lang: 'ja', dir: 'ltr' });
    expect(guardados).toEqual({ idioma: 'ja' });
    expect(idioma_atual()).toBe('ja');
    expect(localidade_tela()).toBe('ja');
  });

  test('a storage that refuses the write still changes the language', () => {
    const { atributos } = pagina();
    vi.stubGlobal('window', { localStorage: { setItem: () => { throw new Error('QuotaExceededError'); } } });
    aplicar_idioma('fr', true);
    expect(idioma_atual()).toBe('fr');
    expect(atributos.lang).toBe('fr');
  });
});

describe('messages', () => {
  test('an id no bundle holds shows the id', () => {
    aplicar_idioma('de', false);
    expect(traduzir_tela('nao-existe-este-id')).toBe('nao-existe-este-id');
  });

  test('every language has its own text for a shared id, and pt-BR is the fallback', () => {
    const textos = new Set<string>();
    for (const { codigo } of idiomas_tela) {
      aplicar_idioma(codigo, false);
      const texto = traduzir_tela('nav-resumo');
      expect(texto).not.toBe('nav-resumo');
      textos.add(texto);
    }
    expect(textos.size).toBeGreaterThan(5);
  });

  test('a missing argument does not throw: the produced text is shown and the fault reported', () => {
    const aviso = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const texto = traduzir_tela('sit-cancelada-em');
    expect(texto).toContain('$data');
    expect(aviso).toHaveBeenCalled();
  });

  test('plural messages select on n and print the number in the language’s format', () => {
    aplicar_idioma('en', false);
    expect(traduzir_plural_tela('un-assinaturas', 1)).not.toBe(traduzir_plural_tela('un-assinaturas', 2).replace('2', '1'));
    expect(traduzir_plural_tela('un-assinaturas', 1234)).toContain('1,234');
    aplicar_idioma('de', false);
    expect(traduzir_plural_tela('un-assinaturas', 1234)).toContain('1.234');
  });

  test('numbers use Latin digits in Arabic', () => {
    aplicar_idioma('ar', false);
    expect(numero_tela(1234.5)).toMatch(/^1,234\.5$/);
    aplicar_idioma('fr', false);
    expect(numero_tela(1234.5)).toBe('1\u202f234,5');
  });
});

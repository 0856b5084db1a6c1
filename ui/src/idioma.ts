// The screens' language: choice, storage, writing direction, message lookup and number format.
import { FluentBundle, FluentResource, type FluentVariable } from '@fluent/bundle';
import type { Idioma } from './tipos';

export interface IdiomaTela {
  codigo: Idioma;
  nome: string;
  localidade: string;
}

export const idiomas_tela: readonly IdiomaTela[] = [
  { codigo: 'pt-BR', nome: 'Português (Brasil)', localidade: 'pt-BR' },
  { codigo: 'pt-PT', nome: 'Português (Portugal)', localidade: 'pt-PT' },
  { codigo: 'en', nome: 'English', localidade: 'en-US' },
  { codigo: 'es', nome: 'Español', localidade: 'es' },
  { codigo: 'fr', nome: 'Français', localidade: 'fr' },
  { codigo: 'de', nome: 'Deutsch', localidade: 'de' },
  { codigo: 'it', nome: 'Italiano', localidade: 'it' },
  { codigo: 'ja', nome: '日本語', localidade: 'ja' },
  { codigo: 'ar', nome: 'العربية', localidade: 'ar-u-nu-latn' },
];

const REFERENCIA: Idioma = 'pt-BR';
const CHAVE_IDIOMA = 'idioma';

// The screens' own texts, then the engine's, both taken from the source tree at build time.
const TEXTOS_TELAS = import.meta.glob<string>('../locales/*/telas.ftl', {
  query: '?raw',
  import: 'default',
  eager: true,
});
const TEXTOS_PROGRAMA = import.meta.glob<string>('../../locales/*/assinaturas.ftl', {
  query: '?raw',
  import: 'default',
  eager: true,
});

function texto_de(textos: Record<string, string>, codigo: Idioma, arquivo: string): string {
  return textos[`../locales/${codigo}/${arquivo}`] ?? textos[`../../locales/${codigo}/${arquivo}`] ?? '';
}

let atual: Idioma = REFERENCIA;

export function idioma_atual(): Idioma {
  return atual;
}

export function localidade_de(codigo: Idioma): string {
  return idiomas_tela.find((i) => i.codigo === codigo)?.localidade ?? codigo;
}

export function localidade_tela(): string {
  return localidade_de(atual);
}

const PT_PORTUGAL = ['pt', 'ao', 'mz', 'cv', 'gw', 'st', 'tl'];
const DIRETOS: readonly Idioma[] = ['en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];

/** One of the nine codes for any locale tag. */
export function idioma_da_tela(etiqueta: string): Idioma {
  const partes = etiqueta.trim().replace('_', '-').toLowerCase().split('-');
  const primeira = partes[0] ?? '';
  const segunda = partes[1] ?? '';
  if (primeira === 'pt') return PT_PORTUGAL.includes(segunda) ? 'pt-PT' : 'pt-BR';
  const direto = DIRETOS.find((c) => c === primeira);
  if (direto) return direto;
  return primeira === '' ? REFERENCIA : 'en';
}

function ler_guardado(chave: string): string | null {
  try {
    return window.localStorage.getItem(chave);
  } catch {
    return null;
  }
}

/** Writes one key of the page's storage; a refused or full storage is ignored. */
export function guardar(chave: string, valor: string): void {
  try {
    window.localStorage.setItem(chave, valor);
  } catch {
    // The page changes all the same; only the memory of the choice is lost.
  }
}

export function ler_guardado_tela(chave: string): string | null {
  return ler_guardado(chave);
}

export function idioma_inicial_tela(): Idioma {
  const guardado = ler_guardado(CHAVE_IDIOMA);
  if (guardado) return idioma_da_tela(guardado);
  return idioma_da_tela(typeof navigator === 'undefined' ? '' : (navigator.language ?? ''));
}

export function aplicar_idioma(codigo: Idioma, guardar_escolha: boolean): void {
  atual = codigo;
  if (typeof document !== 'undefined') {
    const raiz = document.documentElement;
    raiz.setAttribute('lang', codigo);
    raiz.setAttribute('dir', codigo === 'ar' ? 'rtl' : 'ltr');
  }
  if (guardar_escolha) guardar(CHAVE_IDIOMA, codigo);
}

const FRASES_TELA = new Map<Idioma, FluentBundle>();

function montar_frases(codigo: Idioma): FluentBundle {
  const frases = new FluentBundle(localidade_de(codigo), { useIsolating: false });
  for (const texto of [texto_de(TEXTOS_TELAS, codigo, 'telas.ftl'), texto_de(TEXTOS_PROGRAMA, codigo, 'assinaturas.ftl')]) {
    const queixas = frases.addResource(new FluentResource(texto));
    if (queixas.length > 0) console.error(`locales/${codigo}`, ...queixas);
  }
  return frases;
}

export function frases_tela(codigo: Idioma): FluentBundle {
  let frases = FRASES_TELA.get(codigo);
  if (!frases) {
    frases = montar_frases(codigo);
    FRASES_TELA.set(codigo, frases);
  }
  return frases;
}

export type Argumentos = Record<string, FluentVariable>;

/** Whether the current language or pt-BR has a message with this id and a value. */
export function tem_frase_tela(id: string): boolean {
  return [atual, REFERENCIA].some((c) => frases_tela(c).getMessage(id)?.value != null);
}

/**
 * The message in the current language, else in pt-BR, else the id itself. A message that
 * cannot be rendered fully (an argument missing) still shows the text the formatter produced.
 */
export function traduzir_tela(id: string, argumentos?: Argumentos): string {
  for (const codigo of atual === REFERENCIA ? [atual] : [atual, REFERENCIA]) {
    const frases = frases_tela(codigo);
    const valor = frases.getMessage(id)?.value;
    if (valor == null) continue;
    const erros: Error[] = [];
    const texto = frases.formatPattern(valor, argumentos ?? null, erros);
    if (erros.length > 0) console.warn(`locales/${codigo}: ${id}`, ...erros.map((e) => e.message));
    return texto;
  }
  return id;
}

export function numero_tela(n: number): string {
  return new Intl.NumberFormat(localidade_tela()).format(n);
}

export function traduzir_plural_tela(id: string, n: number, argumentos?: Argumentos): string {
  return traduzir_tela(id, { ...argumentos, n, qtd: numero_tela(n) });
}

// Shared by the summary, list, editor and calendar tests: a small list whose figures can be
// checked by hand, and helpers to read texts and take settled screenshots.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { FluentBundle, FluentResource, type FluentVariable } from '@fluent/bundle';
import type { Locator, Page } from 'playwright-core';
import { assinatura, carteira_de, dia_mais, PASTA_UI, RAIZ, type Sessao } from './apoio';
import type { Carteira, Painel } from '../../src/tipos';

const PT_BR = new FluentBundle('pt-BR', { useIsolating: false });
for (const arquivo of [path.join(PASTA_UI, 'locales/pt-BR/telas.ftl'), path.join(RAIZ, 'locales/pt-BR/assinaturas.ftl')]) {
  PT_BR.addResource(new FluentResource(readFileSync(arquivo, 'utf-8')));
}

/** A pt-BR message as the texts hold it now, for the wordings the tests do not fix themselves. */
export function f(id: string, argumentos?: Record<string, FluentVariable>): string {
  const m = PT_BR.getMessage(id);
  if (!m?.value) throw new Error(`no message ${id}`);
  return PT_BR.formatPattern(m.value, argumentos ?? null);
}

/** The language and theme of each screenshot. */
export const FOTOS = [
  ['pt-BR', 'claro'],
  ['pt-BR', 'escuro'],
  ['ar', 'claro'],
  ['ar', 'escuro'],
] as const;

/** Days on the page and in the program; a year's end falls within the calendar. */
export const HOJE = '2026-12-28';

/** Text of an element with its non-breaking spaces as plain blanks. */
export async function texto(l: Locator): Promise<string> {
  return ((await l.textContent()) ?? '').replace(/[\u00a0\u202f]/g, ' ');
}

export async function textos(l: Locator): Promise<string[]> {
  return (await l.allTextContents()).map((t) => t.replace(/[\u00a0\u202f]/g, ' '));
}

/** Waits until every animation of the page (screen entry, dialog fade) has finished. */
export async function parado(page: Page): Promise<void> {
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => {}))));
}

export async function foto(s: Sessao, nome: string): Promise<void> {
  await parado(s.page);
  await s.foto(`telas-a/${nome}`);
}

const TELAS = ['resumo', 'lista', 'importar', 'calendario', 'avisos', 'cancelar'] as const;

/** Opens a screen by its rail button, in any language. */
export async function ir(s: Sessao, tela: (typeof TELAS)[number]): Promise<void> {
  await s.page.locator('.nav-b').nth(TELAS.indexOf(tela)).click();
  await parado(s.page);
}

/** The dashboard of the last answered list command. */
export function ultimo_painel(s: Sessao): Painel {
  const c = [...s.chamadas].reverse().find((x) => x.resposta?.ok && ['ver', 'salvar', 'remover'].includes(x.comando));
  return (c!.resposta as { v: Painel }).v;
}

/**
 * Two currencies, every status, weekly, yearly and quarterly prices, charges on the last days of
 * the year and the first of the next.
 */
export function lista_pequena(hoje = HOJE): Carteira {
  const d = (n: number) => dia_mais(hoje, n);
  return carteira_de([
    assinatura(1, {
      nome: 'Netflix', servico: 'netflix', categoria: 'video', valor: 5590, proxima: d(0),
      pagamento: 'Nubank final 1234',
    }),
    assinatura(2, { nome: 'Spotify', servico: 'spotify', categoria: 'musica', valor: 2190, proxima: d(1) }),
    assinatura(3, {
      nome: 'Disney+', servico: 'disney', categoria: 'video', valor: 4390, proxima: d(2),
      situacao: { tipo: 'teste', termina: d(2) },
    }),
    assinatura(4, {
      nome: 'ChatGPT Plus', categoria: 'software', valor: 2000, moeda: 'USD', proxima: d(7),
    }),
    assinatura(5, {
      nome: 'Jornal', categoria: 'noticias', valor: 1000, periodo: 'semanal', proxima: d(8), dia: null,
    }),
    assinatura(6, {
      nome: 'Academia', categoria: 'saude', valor: 10000, proxima: d(10),
      situacao: { tipo: 'cancelada', em: d(-30) },
    }),
    assinatura(7, { nome: 'Globoplay', categoria: 'video', valor: 2490, proxima: d(12), situacao: { tipo: 'pausada' } }),
    assinatura(8, { nome: 'Kindle', categoria: 'leitura', valor: 12000, periodo: 'anual', proxima: d(40) }),
  ]);
}

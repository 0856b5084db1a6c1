// Shared by the cancel screen and report dialog tests: a stand-in opener, so that no real
// browser or file manager ever starts, and small page helpers.
import { chmod, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { abrir_pagina, type Chamada, type OpcoesPagina, type Sessao } from './apoio';

/**
 * Puts a stand-in `xdg-open` first on the PATH that the command driver inherits: it only writes
 * its argument to a log. `abertos` gives what was opened, in order, once at least `esperados`
 * lines are there (or after three seconds).
 */
export function abridor_falso(): { abertos: (esperados?: number) => Promise<string[]> } {
  let pasta = '';
  let path_antes: string | undefined;
  const log = () => path.join(pasta, 'abertos.txt');
  beforeAll(async () => {
    pasta = await mkdtemp(path.join(tmpdir(), 'lumora-abridor-'));
    const script = path.join(pasta, 'xdg-open');
    await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log()}'\n`);
    await chmod(script, 0o755);
    path_antes = process.env.PATH;
    process.env.PATH = `${pasta}:${path_antes ?? ''}`;
  });
  // Each test sees only what it opened itself.
  beforeEach(() => rm(log(), { force: true }));
  afterAll(async () => {
    process.env.PATH = path_antes;
    await rm(pasta, { recursive: true, force: true });
  });
  return {
    // The opener is started without waiting for it: give it a moment to write.
    async abertos(esperados = 1) {
      let linhas: string[] = [];
      for (let i = 0; i < 60 && linhas.length < esperados; i++) {
        if (i > 0) await new Promise((r) => setTimeout(r, 50));
        const texto = await readFile(log(), 'utf8').catch(() => '');
        linhas = texto ? texto.trimEnd().split('\n') : [];
      }
      return linhas;
    },
  };
}

/**
 * Opens one page per test with these options under the test's own, and closes it after the test.
 * Nothing waits forever: a missing element fails the test after ten seconds.
 */
export function sessao_por_teste(base: OpcoesPagina): (opcoes?: OpcoesPagina) => Promise<Sessao> {
  let aberta: Sessao | undefined;
  afterEach(async () => {
    await aberta?.fechar();
    aberta = undefined;
  });
  return async (opcoes = {}) => {
    aberta = await abrir_pagina({ ...base, ...opcoes });
    aberta.page.setDefaultTimeout(10_000);
    return aberta;
  };
}

/** Text with its non-breaking spaces as plain blanks. */
export async function texto(l: Locator): Promise<string> {
  return ((await l.textContent()) ?? '').replace(/[\u00a0\u202f]/g, ' ');
}

/** Waits until every animation of the page has finished, then for a drawn frame. */
export async function parado(page: Page): Promise<void> {
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => {}))));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

export async function foto(s: Sessao, nome: string): Promise<void> {
  await parado(s.page);
  await s.foto(`telas-c/${nome}`);
}

/** The calls of one command, in order. */
export function chamadas_de(s: Sessao, comando: string): Chamada[] {
  return s.chamadas.filter((c) => c.comando === comando);
}

/** Chooses a language in the title bar's select. */
export async function trocar_idioma(s: Sessao, codigo: string): Promise<void> {
  const antes = chamadas_de(s, 'ver').filter((c) => c.resposta).length;
  await s.page.locator('.tb-lang select').selectOption(codigo);
  await s.pronto(antes + 1);
}

/** A short description of the focused element: its tag, class and text. */
export function em_foco(page: Page): Promise<string> {
  return page.evaluate(() => {
    const e = document.activeElement as HTMLElement | null;
    if (!e || e === document.body) return 'body';
    return `${e.tagName.toLowerCase()}.${e.className} ${(e.textContent ?? '').trim()}`.trim();
  });
}

/** Presses Tab (or Shift+Tab) until the focused element matches the CSS selector. */
export async function tab_ate(page: Page, seletor: string, voltar = false): Promise<void> {
  for (let i = 0; i < 40; i++) {
    if (await page.evaluate((s) => document.activeElement?.matches(s) ?? false, seletor)) return;
    await page.keyboard.press(voltar ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`the keyboard never reached ${seletor}; focus on ${await em_foco(page)}`);
}

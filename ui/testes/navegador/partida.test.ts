// The first draw: the frame is built only once the page's own faces have loaded, so the web view
// never lays it out first with the fallback families of the font stacks.
import { afterEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { abrir_pagina, lista_realista, type Sessao } from './apoio';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

/** Runs before the page's scripts: notes the faces' states when the root first gets content. */
function notar_faces_no_primeiro_desenho() {
  new MutationObserver((_, observador) => {
    if (!document.getElementById('root')?.firstChild) return;
    observador.disconnect();
    const faces = [...document.fonts].filter((f) => f.unicodeRange.startsWith('U+0-FF') || f.family.includes('Arabic'));
    const estados = faces.map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`);
    (window as unknown as { __faces: string[] }).__faces = estados;
  }).observe(document, { childList: true, subtree: true });
}

const LATINAS = ['Inter 400', 'Inter 500', 'Inter 600', 'Inter 700', 'Montserrat 300', 'Montserrat 500'];
const ARABES = ['400', '500', '600', '700'].map((peso) => `IBM Plex Sans Arabic ${peso}`);

test.each([
  { idioma: 'pt-BR', carregadas: LATINAS, sem_arquivo: null },
  { idioma: 'ar', carregadas: [...LATINAS, ...ARABES], sem_arquivo: null },
  // A face that cannot be fetched does not keep the frame from being drawn.
  { idioma: 'en', carregadas: LATINAS.filter((f) => f !== 'Inter 600'), sem_arquivo: '**/inter-latin-600-normal-*' },
])('em $idioma o quadro nasce com as faces da página já carregadas', async ({ idioma, carregadas, sem_arquivo }) => {
  const preparar = async (page: Page) => {
    await page.addInitScript(notar_faces_no_primeiro_desenho);
    if (sem_arquivo) await page.route(sem_arquivo, (rota) => rota.abort());
  };
  s = await abrir_pagina({ carteira: lista_realista('2026-12-17'), hoje: '2026-12-17', idioma, preparar });
  const faces: string[] = await s.page.evaluate(() => (window as unknown as { __faces: string[] }).__faces);
  const ja_carregadas = faces.filter((f) => f.endsWith(' loaded')).map((f) => f.replace(/ loaded$/, ''));
  expect(ja_carregadas.sort()).toEqual([...carregadas].sort());
  await expect.poll(() => s!.page.locator('.stage .screen').count()).toBe(1);
  if (!sem_arquivo) expect(s.erros).toEqual([]);
});

// The first draw: the frame is built once the page's own faces have loaded, so the web view does
// not lay it out first with the fallback families of the font stacks; but it waits for them at
// most half a second, so a face that never arrives cannot keep the window blank.
import { afterEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { abrir_pagina, lista_realista, type Sessao } from './apoio';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

interface PrimeiroDesenho {
  /** Each face as "family weight status". */
  faces: string[];
  /** Milliseconds from the start of the navigation. */
  instante: number;
}

/** Runs before the page's scripts: notes the faces' states when the root first gets content. */
function notar_faces_no_primeiro_desenho() {
  new MutationObserver((_, observador) => {
    if (!document.getElementById('root')?.firstChild) return;
    observador.disconnect();
    const faces = [...document.fonts].filter((f) => f.unicodeRange.startsWith('U+0-FF') || f.family.includes('Arabic'));
    const desenho: PrimeiroDesenho = {
      faces: faces.map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`),
      instante: performance.now(),
    };
    (window as unknown as { __desenho: PrimeiroDesenho }).__desenho = desenho;
  }).observe(document, { childList: true, subtree: true });
}

const ESPERA_MAXIMA_MS = 500;
const LATINAS = ['Inter 400', 'Inter 500', 'Inter 600', 'Inter 700', 'Montserrat 300', 'Montserrat 500'];
const ARABES = ['400', '500', '600', '700'].map((peso) => `IBM Plex Sans Arabic ${peso}`);

/** The faces but one Inter weight, whose file request is refused or never answered. */
const sem_inter = (peso: string, pedido: 'recusado' | 'sem_resposta') => ({
  carregadas: LATINAS.filter((f) => f !== `Inter ${peso}`),
  falta: { face: `Inter ${peso}`, arquivo: `**/inter-latin-${peso}-normal-*`, pedido },
});

test.each([
  { idioma: 'pt-BR', carregadas: LATINAS, falta: null },
  { idioma: 'ar', carregadas: [...LATINAS, ...ARABES], falta: null },
  // A face that cannot be fetched does not keep the frame from being drawn,
  { idioma: 'en', ...sem_inter('600', 'recusado') },
  // nor does one whose request never settles: after the wait the frame is drawn without it.
  { idioma: 'de', ...sem_inter('700', 'sem_resposta') },
])('em $idioma o quadro nasce com as faces da página já carregadas', async ({ idioma, carregadas, falta }) => {
  const nunca_responde = falta?.pedido === 'sem_resposta';
  const preparar = async (page: Page) => {
    await page.addInitScript(notar_faces_no_primeiro_desenho);
    if (falta) await page.route(falta.arquivo, (rota) => (nunca_responde ? undefined : rota.abort()));
  };
  s = await abrir_pagina({
    carteira: lista_realista('2026-12-17'),
    hoje: '2026-12-17',
    idioma,
    preparar,
    esperar_carga: !nunca_responde,
  });
  const desenho = await s.page.evaluate(() => (window as unknown as { __desenho: PrimeiroDesenho }).__desenho);
  const ja_carregadas = desenho.faces.filter((f) => f.endsWith(' loaded')).map((f) => f.replace(/ loaded$/, ''));
  expect(carregadas).toEqual(expect.arrayContaining(ja_carregadas));
  // On a busy machine a face may take longer than the wait; the frame is then drawn at its end.
  if (ja_carregadas.length < carregadas.length) expect(desenho.instante).toBeGreaterThanOrEqual(ESPERA_MAXIMA_MS);
  if (nunca_responde) expect(desenho.faces).toContain(`${falta.face} loading`);
  await expect.poll(() => s!.page.locator('.stage .screen').count()).toBe(1);
  if (!falta) expect(s.erros).toEqual([]);
});

// Small steps shared by the import and alerts tests.
import type { Sessao } from './apoio';

/** The screens in the order of the rail. */
export const TELAS = ['resumo', 'lista', 'importar', 'calendario', 'avisos', 'cancelar'] as const;

/** Shows a screen through its rail entry. */
export async function ir(sessao: Sessao, tela: (typeof TELAS)[number]): Promise<void> {
  await sessao.page.locator('.nav .nav-b').nth(TELAS.indexOf(tela)).click();
}

/** Waits until the page has drawn what the last reply changed. */
export function quadro(sessao: Sessao): Promise<unknown> {
  return sessao.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

import type { Idioma } from './tipos';

// The page's own faces are loaded before the first draw. Until a face has loaded, the web view
// lays the text out with the next families of the font stack, and in the real window each size
// and weight then costs a search through the system's fonts: most of the first half second went
// there, and the frame was laid out a second time when the faces arrived. The faces are built
// into the program, so waiting for them costs a few milliseconds. Only the Latin subsets of the
// text faces are asked for (the frame's texts in every language are Latin but for ar and ja);
// the Arabic pages also wait for their own family. A face whose load never settles must not keep
// the window blank: past a short wait the frame is drawn with the faces loaded by then.
const ESPERA_MAXIMA_MS = 500;
const PESOS = ['400', '500', '600', '700'];
const LATINAS = [...PESOS.map((peso) => `${peso} 1em Inter`), '300 1em Montserrat', '500 1em Montserrat'];
const ARABES = PESOS.map((peso) => `${peso} 1em "IBM Plex Sans Arabic"`);

/**
 * Completes once the faces of the first draw in this language have loaded or failed to load, or
 * once the longest wait has passed, whichever comes first.
 */
export function carregar_fontes(idioma: Idioma): Promise<void> {
  const fontes = typeof document === 'undefined' ? undefined : document.fonts;
  if (!fontes) return Promise.resolve();
  const faces = idioma === 'ar' ? [...LATINAS, ...ARABES] : LATINAS;
  const todas = Promise.all(faces.map((face) => fontes.load(face).catch(() => []))).then(() => undefined);
  const prazo = new Promise<void>((pronto) => setTimeout(pronto, ESPERA_MAXIMA_MS));
  return Promise.race([todas, prazo]);
}

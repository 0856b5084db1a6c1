// Listening to files dragged over the window for as long as a screen is shown.
import { useEffect, useRef } from 'preact/hooks';
import { ouvir_arrastar } from '../comandos';

type Ouvir = (ao_soltar: (caminhos: string[]) => void, ao_pairar: (sim: boolean) => void) => Promise<() => void>;

/**
 * Starts listening and returns the function that stops it. The listening is set up
 * asynchronously: when it is stopped first, it is ended as soon as it arrives, and no event
 * reaches the callbacks after the stop.
 */
export function ouvir_ate_parar(
  ouvir: Ouvir,
  ao_soltar: (caminhos: string[]) => void,
  ao_pairar: (sim: boolean) => void,
): () => void {
  let ouvindo = true;
  let fim: (() => void) | null = null;
  ouvir(
    (caminhos) => {
      if (ouvindo) ao_soltar(caminhos);
    },
    (sim) => {
      if (ouvindo) ao_pairar(sim);
    },
  ).then(
    (parar) => {
      if (ouvindo) fim = parar;
      else parar();
    },
    () => {},
  );
  return () => {
    ouvindo = false;
    fim?.();
    fim = null;
  };
}

/** File drops while the calling screen is shown; each event calls the latest callbacks. */
export function useArrastar(ao_soltar: (caminhos: string[]) => void, ao_pairar: (sim: boolean) => void): void {
  const atuais = useRef({ ao_soltar, ao_pairar });
  atuais.current = { ao_soltar, ao_pairar };
  useEffect(
    () =>
      ouvir_ate_parar(
        ouvir_arrastar,
        (caminhos) => atuais.current.ao_soltar(caminhos),
        (sim) => atuais.current.ao_pairar(sim),
      ),
    [],
  );
}

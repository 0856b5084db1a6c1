// The editor's modal card. Keyboard focus: it moves into the card when the card opens, Tab and
// Shift+Tab go round inside it (the backdrop covers everything else), and it goes back to
// where it was when the card closes.
import type { JSX, RefObject } from 'preact';
import { useEffect } from 'preact/hooks';

const FOCAVEIS = 'button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])';

function focaveis(dentro: HTMLElement): HTMLElement[] {
  return [...dentro.querySelectorAll<HTMLElement>(FOCAVEIS)].filter(
    (e) => !(e as HTMLButtonElement).disabled && e.getClientRects().length > 0,
  );
}

export function useFocoPreso(cartao: RefObject<HTMLElement>, primeiro: RefObject<HTMLElement>) {
  useEffect(() => {
    const antes = document.activeElement;
    primeiro.current?.focus();
    return () => {
      if (antes instanceof HTMLElement && antes.isConnected) antes.focus();
    };
  }, []);

  return (e: JSX.TargetedKeyboardEvent<HTMLElement>) => {
    if (e.key !== 'Tab' || !cartao.current) return;
    const lista = focaveis(cartao.current);
    if (lista.length === 0) return;
    const ponta = e.shiftKey ? lista[0] : lista[lista.length - 1];
    const outra = e.shiftKey ? lista[lista.length - 1] : lista[0];
    const ativo = document.activeElement;
    if (ativo === ponta || ativo === cartao.current || !cartao.current.contains(ativo)) {
      e.preventDefault();
      outra!.focus();
    }
  };
}

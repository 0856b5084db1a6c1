import type { ComponentChildren, JSX } from 'preact';
import { useRef } from 'preact/hooks';

export interface PropsDialogo {
  /** The dialog's accessible name. */
  rotulo: string;
  /** While one of the dialog's commands runs, a press on the backdrop does not close it. */
  ocupado?: boolean;
  onFechar: () => void;
  /** The card. */
  children: ComponentChildren;
}

/**
 * The handlers that close a dialog from its backdrop: only a press that both started and
 * ended on the backdrop itself counts, so a text selection dragged out of the card does not
 * close it. The click of a press that starts on one and ends on the other goes to their common
 * ancestor, the backdrop, so both ends are noted apart.
 */
export function useFecharPeloFundo(onFechar: () => void, ocupado = false) {
  const comecou_no_fundo = useRef(false);
  // null until the press ends: a caller that checks the end itself may leave onPointerUp out.
  const acabou_no_fundo = useRef<boolean | null>(null);
  const onPointerDown = (e: JSX.TargetedPointerEvent<HTMLElement>) => {
    comecou_no_fundo.current = e.target === e.currentTarget;
    acabou_no_fundo.current = null;
  };
  const onPointerUp = (e: JSX.TargetedPointerEvent<HTMLElement>) => {
    acabou_no_fundo.current = e.target === e.currentTarget;
  };
  const onClick = (e: JSX.TargetedMouseEvent<HTMLElement>) => {
    const no_fundo = comecou_no_fundo.current && (acabou_no_fundo.current ?? true) && e.target === e.currentTarget;
    comecou_no_fundo.current = false;
    acabou_no_fundo.current = null;
    if (no_fundo && !ocupado) onFechar();
  };
  return { onPointerDown, onPointerUp, onClick };
}

/** The modal backdrop over the whole window, holding one dialog card. No key closes it. */
export function Dialogo({ rotulo, ocupado = false, onFechar, children }: PropsDialogo) {
  const fundo = useFecharPeloFundo(onFechar, ocupado);
  return (
    <div class="modal on" role="dialog" aria-modal="true" aria-label={rotulo} {...fundo}>
      {children}
    </div>
  );
}

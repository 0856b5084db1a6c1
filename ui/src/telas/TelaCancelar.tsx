import type { Painel } from '../tipos';

export function TelaCancelar(_props: {
  p: Painel;
  sel: number | null;
  onSel: (id: number | null) => void;
  onPainel: (p: Painel) => void;
}) {
  return null;
}

import type { Assinatura, Painel } from '../tipos';

export function EditorAssinatura(_props: {
  a: Assinatura;
  p: Painel;
  onPainel: (p: Painel) => void;
  onCancelar: (id: number) => void;
  onFechar: () => void;
}) {
  return null;
}

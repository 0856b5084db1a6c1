import type { Assinatura, Painel } from '../tipos';

export function TelaLista(_props: { p: Painel; onEditar: (a: Assinatura) => void; onNova: () => void }) {
  return null;
}

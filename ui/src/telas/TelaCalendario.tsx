import type { Assinatura, Painel } from '../tipos';

export function TelaCalendario(_props: { p: Painel; onEditar: (a: Assinatura) => void }) {
  return null;
}

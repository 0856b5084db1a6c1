import type { Assinatura, Painel, Tela } from '../tipos';

export function TelaResumo(_props: { p: Painel; onIr: (tela: Tela) => void; onEditar: (a: Assinatura) => void }) {
  return null;
}

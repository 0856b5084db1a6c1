import type { Sobre } from '../tipos';

export function DialogoRelatorio(_props: { sobre: Sobre | null; onFechar: () => void }) {
  return null;
}

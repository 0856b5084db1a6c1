import type { JSX } from 'preact';
import type { LucideIcon } from 'lucide-preact';

export interface PropsIcone {
  /** The icon of the line-icon set. */
  i: LucideIcon;
  /** Size in px, both directions. */
  s?: number;
  style?: JSX.CSSProperties;
  /** Stroke width in units of the 24-unit square. */
  w?: number;
}

/** One line icon: unfilled, stroked in the current text colour, never shrunk inside a row. */
export function Icone({ i: Desenho, s = 16, style, w = 2 }: PropsIcone) {
  return (
    <Desenho
      width={s}
      height={s}
      strokeWidth={w}
      fill="none"
      stroke="currentColor"
      stroke-linecap="round"
      stroke-linejoin="round"
      style={{ width: `${s}px`, height: `${s}px`, flexShrink: 0, ...style }}
    />
  );
}

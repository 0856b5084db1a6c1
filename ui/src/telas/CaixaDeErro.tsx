// The error block under a screen's controls: a warning sign and the text, shown as text.
import { TriangleAlert } from 'lucide-preact';
import { Icone } from '../componentes/Icone';

export function CaixaDeErro({ texto }: { texto: string }) {
  return (
    <div class="erro-box" role="alert">
      <Icone i={TriangleAlert} />
      <span>{texto}</span>
    </div>
  );
}

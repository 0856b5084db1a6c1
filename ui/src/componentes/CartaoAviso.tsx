import type { ComponentChildren } from 'preact';
import { CircleAlert, Info, TriangleAlert } from 'lucide-preact';
import type { Aviso } from '../tipos';
import { Icone } from './Icone';

function icone_do_nivel(nivel: string) {
  if (nivel === 'urgente') return TriangleAlert;
  if (nivel === 'atencao') return CircleAlert;
  return Info;
}

/** One alert, its title and text as the program wrote them. */
export function CartaoAviso({ a, acao }: { a: Aviso; acao?: ComponentChildren }) {
  return (
    <div class={`aviso-card ${a.nivel}`}>
      <div class="aviso-ic">
        <Icone i={icone_do_nivel(a.nivel)} s={18} />
      </div>
      <div class="aviso-t">
        <b>{a.titulo}</b>
        <div>{a.texto}</div>
        {acao != null && acao !== false && (
          <div class="acoes" style={{ marginTop: '8px' }}>
            {acao}
          </div>
        )}
      </div>
    </div>
  );
}

import { TrendingUp } from 'lucide-preact';
import { ativa_tela, data_curta_tela, data_tela, subiu_tela } from '../formato';
import { traduzir_tela } from '../idioma';
import type { Assinatura } from '../tipos';
import { Icone } from './Icone';

/** The tags of a subscription row, in their fixed order. */
export function EtiquetasLinha({ a }: { a: Assinatura }) {
  const s = a.situacao;
  const ativa = ativa_tela(a);
  return (
    <span class="linha-tags">
      {s.tipo === 'teste' && (
        <span class="chip warn">{traduzir_tela('tag-teste-ate', { data: data_curta_tela(s.termina) })}</span>
      )}
      {s.tipo === 'pausada' && <span class="chip neutral">{traduzir_tela('sit-pausada')}</span>}
      {s.tipo === 'cancelada' && (
        <span class="chip neutral">{traduzir_tela('sit-cancelada-em', { data: data_tela(s.em) })}</span>
      )}
      {a.apos_cancelamento.length > 0 && <span class="chip danger">{traduzir_tela('tag-apos')}</span>}
      {a.duplicadas.length > 0 && ativa && <span class="chip danger">{traduzir_tela('tag-dobro')}</span>}
      {ativa && subiu_tela(a) && (
        <span class="chip warn">
          <Icone i={TrendingUp} s={12} />
          {traduzir_tela('tag-subiu')}
        </span>
      )}
    </span>
  );
}

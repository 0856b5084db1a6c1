// One upcoming charge as a row that opens its subscription in the editor.
import type { ComponentChildren } from 'preact';
import { Repeat } from 'lucide-preact';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import { dinheiro_tela, nome_periodo_tela } from '../formato';
import { traduzir_tela } from '../idioma';
import type { Assinatura, ProximaCobranca } from '../tipos';

interface Props {
  r: ProximaCobranca;
  /** The charge's subscription; absent when it is no longer in the list. */
  s: Assinatura | undefined;
  /** Message shown on the second line of a trial's end. */
  frase_fim_do_teste: string;
  /** What stands under the amount. */
  rodape?: ComponentChildren;
  onEditar: (a: Assinatura) => void;
}

function segunda_linha(r: ProximaCobranca, s: Assinatura | undefined, frase_fim_do_teste: string): ComponentChildren {
  if (r.fim_do_teste) return traduzir_tela(frase_fim_do_teste);
  if (s && s.pagamento !== '') return <bdi>{s.pagamento}</bdi>;
  return nome_periodo_tela(s ? s.periodo : 'mensal');
}

export function LinhaCobranca({ r, s, frase_fim_do_teste, rodape, onEditar }: Props) {
  return (
    <button type="button" class="item linkish" onClick={() => s && onEditar(s)}>
      <span class="item-ic">{s ? <IconeCategoria c={s.categoria} s={15} /> : <Icone i={Repeat} s={15} />}</span>
      <span class="item-t">
        <b dir="auto">{r.nome}</b>
        <span>{segunda_linha(r, s, frase_fim_do_teste)}</span>
      </span>
      <span class="item-d">
        <b class="num">{dinheiro_tela(r.valor, r.moeda)}</b>
        {rodape}
      </span>
    </button>
  );
}

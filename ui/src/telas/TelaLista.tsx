// The list: every subscription as a row, four filters that count their members, and the way
// into the editor.
import { useMemo, useState } from 'preact/hooks';
import { Pencil, Plus } from 'lucide-preact';
import { Comeco } from '../componentes/Comeco';
import { EtiquetasLinha } from '../componentes/EtiquetasLinha';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import { ativa_tela, dinheiro_tela, mensal_equivalente_tela, nome_periodo_tela, quando_tela } from '../formato';
import { numero_tela, traduzir_tela } from '../idioma';
import type { Assinatura, Painel, Tela } from '../tipos';
import { filtros_lista, linhas_lista, no_filtro, type Filtro } from './lista';

interface Props {
  p: Painel;
  onEditar: (a: Assinatura) => void;
  onNova: () => void;
  /** Where the empty list's read button leads; without it the button does nothing. */
  onIr?: (tela: Tela) => void;
}

const SEM_DESTINO = () => {};

export function TelaLista({ p, onEditar, onNova, onIr = SEM_DESTINO }: Props) {
  const [filtro, setFiltro] = useState<Filtro>('todas');
  const linhas = useMemo(() => linhas_lista(p.assinaturas, filtro), [p.assinaturas, filtro]);
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{traduzir_tela('nav-lista')}</div>
          <h1>{traduzir_tela('nav-lista-sub')}</h1>
          <p class="lead">{traduzir_tela('lista-lead')}</p>
          <div class="lista-topo">
            <div class="fchips" role="group" aria-label={traduzir_tela('lista-filtro')}>
              {filtros_lista.map((f) => (
                <button
                  type="button"
                  key={f}
                  class="fchip"
                  aria-pressed={filtro === f}
                  onClick={() => setFiltro(f)}
                >
                  {traduzir_tela(`filtro-${f}`)}{' '}
                  <span class="muted">{numero_tela(p.assinaturas.filter((a) => no_filtro(a, f)).length)}</span>
                </button>
              ))}
            </div>
            <button type="button" class="btn btn-primary" onClick={onNova}>
              <Icone i={Plus} />
              {traduzir_tela('lista-acrescentar')}
            </button>
          </div>
          {p.assinaturas.length === 0 ? (
            <Comeco onIr={onIr} onNova={onNova} />
          ) : (
            <div class="card lista" style={{ marginTop: '14px' }}>
              {linhas.length === 0 && <span class="muted">{traduzir_tela('lista-nada')}</span>}
              {linhas.map((a) => (
                <Linha key={a.id} a={a} onEditar={onEditar} />
              ))}
            </div>
          )}
        </div>
      </div>
    </section>
  );
}

function Linha({ a, onEditar }: { a: Assinatura; onEditar: (a: Assinatura) => void }) {
  const ativa = ativa_tela(a);
  return (
    <button type="button" class={ativa ? 'linha' : 'linha apagada'} onClick={() => onEditar(a)}>
      <span class="linha-ic">
        <IconeCategoria c={a.categoria} />
      </span>
      <span class="linha-t">
        <b dir="auto">{a.nome}</b>
        <span>
          {dinheiro_tela(a.valor, a.moeda)} {nome_periodo_tela(a.periodo)}
          {ativa && ` · ${traduzir_tela('lista-proxima', { quando: quando_tela(a.proxima) })}`}
          {a.pagamento !== '' && (
            <>
              {' · '}
              <bdi>{a.pagamento}</bdi>
            </>
          )}
        </span>
        <EtiquetasLinha a={a} />
      </span>
      <span class="linha-d">
        <b class="num">{ativa ? dinheiro_tela(mensal_equivalente_tela(a.valor, a.periodo), a.moeda) : '\u2014'}</b>
        {ativa && <span>{traduzir_tela('periodo-mensal')}</span>}
      </span>
      <span class="muted">
        <Icone i={Pencil} s={14} />
      </span>
    </button>
  );
}

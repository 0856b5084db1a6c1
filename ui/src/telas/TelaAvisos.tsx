// The alerts screen: the day's alerts with the actions that suit each, and the two alert settings.
import { useId, useRef, useState } from 'preact/hooks';
import { comandos, texto_do_erro } from '../comandos';
import { traduzir_plural_tela, traduzir_tela } from '../idioma';
import { CartaoAviso } from '../componentes/CartaoAviso';
import type { Aviso, Painel, Sobre } from '../tipos';
import { acoes_do_aviso, opcoes_de_dias, type AcaoAviso } from './avisos';
import { CaixaDeErro } from './CaixaDeErro';

interface Props {
  p: Painel;
  sobre: Sobre | null;
  onPainel: (p: Painel) => void;
  onSobre: (s: Sobre) => void;
  onCancelar: (id: number) => void;
  onEditar: (id: number) => void;
}

export function TelaAvisos(props: Props) {
  const { p } = props;
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{traduzir_tela('nav-avisos')}</div>
          <h1>{traduzir_tela('av-titulo')}</h1>
          <p class="lead">{traduzir_tela('av-lead')}</p>
          {p.alertas.length === 0 ? (
            <div class="card vazio" style={{ marginTop: '14px' }}>
              <span class="muted">{traduzir_tela('av-nada')}</span>
            </div>
          ) : (
            <div class="avisos">
              {p.alertas.map((a, i) => (
                <CartaoAviso key={i} a={a} acao={botoes_do_aviso(a, props.onCancelar, props.onEditar)} />
              ))}
            </div>
          )}
          <Ajustes {...props} />
        </div>
      </div>
    </section>
  );
}

const BOTAO: Record<AcaoAviso, { classe: string; texto: string; cancelar: boolean }> = {
  estorno: { classe: 'btn btn-primary', texto: 'carta-tipo-estorno', cancelar: true },
  'como-cancelar': { classe: 'btn btn-outline', texto: 'av-como-cancelar', cancelar: true },
  editar: { classe: 'btn btn-ghost', texto: 'av-editar', cancelar: false },
  'mudar-ativa': { classe: 'btn btn-outline', texto: 'av-mudar-ativa', cancelar: false },
};

/** The alert's action buttons, or null when it has none (the card then keeps no room for them). */
function botoes_do_aviso(a: Aviso, onCancelar: (id: number) => void, onEditar: (id: number) => void) {
  const acoes = acoes_do_aviso(a.tipo);
  const id = a.ids[0];
  if (acoes.length === 0 || id === undefined) return null;
  return acoes.map((acao) => {
    const b = BOTAO[acao];
    return (
      <button key={acao} type="button" class={b.classe} onClick={() => (b.cancelar ? onCancelar(id) : onEditar(id))}>
        {traduzir_tela(b.texto)}
      </button>
    );
  });
}

function Ajustes({ p, sobre, onPainel, onSobre }: Props) {
  const [ligando, setLigando] = useState(false);
  const [erro_ligar, setErroLigar] = useState<string | null>(null);
  const [erro_dias, setErroDias] = useState<string | null>(null);
  // Clicks that come before the switch is drawn disabled must still find it busy.
  const ligando_agora = useRef(false);
  // The reply is applied to the program's details as they are when it arrives.
  const sobre_agora = useRef(sobre);
  sobre_agora.current = sobre;
  const id = useId();
  const ligado = sobre?.aviso_ao_ligar ?? false;

  function escolher_dias(dias: number) {
    setErroDias(null);
    comandos.avisar_dias(dias).then(onPainel, (e) => setErroDias(texto_do_erro(e)));
  }

  function alternar_aviso() {
    if (ligando_agora.current) return;
    ligando_agora.current = true;
    setLigando(true);
    setErroLigar(null);
    comandos
      .aviso_ao_ligar(!ligado)
      .then(
        (existe) => {
          const atual = sobre_agora.current;
          if (atual) onSobre({ ...atual, aviso_ao_ligar: existe === true });
        },
        (e) => setErroLigar(texto_do_erro(e)),
      )
      .finally(() => {
        ligando_agora.current = false;
        setLigando(false);
      });
  }

  return (
    <>
      <div class="sec-h">
        <h3>{traduzir_tela('av-como')}</h3>
      </div>
      <div class="card bloco">
        <div class="opcao-linha">
          <div>
            <b id={`${id}-dias`}>{traduzir_tela('av-antecedencia')}</b>
            <span class="small muted">{traduzir_tela('av-antecedencia-sub')}</span>
          </div>
          <select
            class="lic-in mini-sel"
            aria-labelledby={`${id}-dias`}
            value={String(p.avisar_dias)}
            onChange={(e) => escolher_dias(Number(e.currentTarget.value))}
          >
            {opcoes_de_dias(p.avisar_dias).map((n) => (
              <option key={n} value={String(n)}>
                {traduzir_plural_tela('av-dias-antes', n)}
              </option>
            ))}
          </select>
        </div>
        <div class="opcao-linha">
          <div>
            <b id={`${id}-ligar`}>{traduzir_tela('av-ao-ligar')}</b>
            <span class="small muted">{traduzir_tela('av-ao-ligar-sub')}</span>
          </div>
          <button
            type="button"
            role="switch"
            aria-checked={ligado}
            aria-labelledby={`${id}-ligar`}
            class={ligado ? 'toggle on' : 'toggle'}
            disabled={ligando}
            onClick={alternar_aviso}
          >
            <span />
          </button>
        </div>
        {erro_ligar != null && <CaixaDeErro texto={erro_ligar} />}
        {erro_dias != null && <CaixaDeErro texto={erro_dias} />}
      </div>
    </>
  );
}

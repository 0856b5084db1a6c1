// The cancel screen: where each service is cancelled, marking it cancelled, and the letters.
import type { JSX } from 'preact';
import { useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import { Check, CircleCheck, Copy, ExternalLink, Pencil } from 'lucide-preact';
import { comandos, hoje_tela, texto_do_erro } from '../comandos';
import { EtiquetasLinha } from '../componentes/EtiquetasLinha';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import {
  ativa_tela,
  codigo_carta_tela,
  data_tela,
  dica_tela,
  dinheiro_tela,
  idioma_carta_tela,
  nome_periodo_tela,
} from '../formato';
import { idioma_atual, idiomas_tela, traduzir_plural_tela, traduzir_tela } from '../idioma';
import type { Assinatura, Carta, DadosCarta, Idioma, Painel, TipoCarta } from '../tipos';
import { CaixaDeErro } from './CaixaDeErro';
import { isolar } from './importar';
import {
  DOMINIO_PORTAL,
  PORTAL_RECLAMACOES,
  TIPOS_CARTA,
  escolhida_tela,
  lista_cancelar_tela,
  mostra_portal_tela,
  proximo_no_grupo_tela,
  texto_da_carta_tela,
  tipo_inicial_tela,
} from './cancelar';

interface Props {
  p: Painel;
  sel: number | null;
  onSel: (id: number | null) => void;
  onPainel: (p: Painel) => void;
}

export function TelaCancelar({ p, sel, onSel, onPainel }: Props) {
  const lista = useMemo(() => lista_cancelar_tela(p.assinaturas), [p.assinaturas]);
  const a = escolhida_tela(lista, sel);
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap wide">
          <div class="eyebrow">{traduzir_tela('nav-cancelar')}</div>
          <h1>{traduzir_tela('canc-titulo')}</h1>
          <p class="lead">{traduzir_tela('canc-lead')}</p>
          {a === undefined ? (
            <div class="card vazio" style={{ marginTop: '18px' }}>
              <span class="muted">{traduzir_tela('canc-vazia')}</span>
            </div>
          ) : (
            <div class="canc">
              <ListaCancelar lista={lista} escolhida={a} onSel={onSel} />
              <div class="canc-det">
                <OndeCancelar a={a} p={p} onPainel={onPainel} />
                <FormCarta a={a} />
              </div>
            </div>
          )}
        </div>
      </div>
    </section>
  );
}

function direcao(codigo: Idioma): 'rtl' | 'ltr' {
  return codigo === 'ar' ? 'rtl' : 'ltr';
}

/**
 * Arrow keys inside a radio group: the option they reach becomes the choice and takes the focus,
 * so the group is one stop of the Tab key.
 */
function teclar_no_grupo(e: JSX.TargetedKeyboardEvent<HTMLElement>, escolher: (indice: number) => void) {
  const opcao = e.currentTarget;
  const grupo = opcao.closest('[role="radiogroup"]');
  if (!grupo) return;
  const opcoes = Array.from(grupo.querySelectorAll<HTMLElement>('[role="radio"]'));
  const rtl = getComputedStyle(grupo).direction === 'rtl';
  const proximo = proximo_no_grupo_tela(e.key, opcoes.indexOf(opcao), opcoes.length, rtl);
  if (proximo === null) return;
  e.preventDefault();
  escolher(proximo);
  opcoes[proximo]?.focus();
}

function ListaCancelar(props: { lista: Assinatura[]; escolhida: Assinatura; onSel: (id: number) => void }) {
  const { lista, escolhida, onSel } = props;
  return (
    <div class="card lista canc-lista" role="radiogroup" aria-label={traduzir_tela('nav-cancelar')}>
      {lista.map((a) => {
        const marcada = a.id === escolhida.id;
        return (
          <button
            key={a.id}
            type="button"
            role="radio"
            aria-checked={marcada}
            tabIndex={marcada ? 0 : -1}
            class="linha"
            onClick={() => onSel(a.id)}
            onKeyDown={(e) => teclar_no_grupo(e, (i) => onSel(lista[i]!.id))}
          >
            <span class="linha-ic">
              <IconeCategoria c={a.categoria} />
            </span>
            <span class="linha-t">
              <b dir="auto">{a.nome}</b>
              <small>
                {dinheiro_tela(a.valor, a.moeda)} {nome_periodo_tela(a.periodo)}
              </small>
              <EtiquetasLinha a={a} />
            </span>
          </button>
        );
      })}
    </div>
  );
}

/** Where to cancel, the link buttons, and marking the subscription cancelled. */
function OndeCancelar({ a, p, onPainel }: { a: Assinatura; p: Painel; onPainel: (p: Painel) => void }) {
  const [dia, setDia] = useState(hoje_tela);
  // A failed command is shown only beside the subscription it was about.
  const [falha, setFalha] = useState<{ id: number; texto: string } | null>(null);
  const dica = dica_tela(a.servico, p);
  const id = useId();

  function abrir(url: string) {
    setFalha(null);
    comandos.abrir_link(url).catch((e) => setFalha({ id: a.id, texto: texto_do_erro(e) }));
  }

  function marcar(e: JSX.TargetedMouseEvent<HTMLButtonElement>) {
    const alvo = a.id;
    const tela = e.currentTarget.closest('.canc');
    setFalha(null);
    comandos.marcar_cancelada(alvo, dia).then(
      (painel) => {
        onPainel(painel);
        // The button goes away with the option row: keep the keyboard on the selected row.
        requestAnimationFrame(() => {
          if (document.activeElement === document.body)
            tela?.querySelector<HTMLElement>('.canc-lista [aria-checked="true"]')?.focus();
        });
      },
      (erro) => setFalha({ id: alvo, texto: texto_do_erro(erro) }),
    );
  }

  const site = dica?.site ?? '';
  const portal = mostra_portal_tela(a);
  return (
    <div class="card bloco">
      <b>{traduzir_tela('canc-onde', { nome: isolar(a.nome) })}</b>
      <p class="small muted">{dica ? dica.texto : traduzir_tela('canc-onde-generico')}</p>
      {(site !== '' || portal) && (
        <div class="acoes">
          {site !== '' && (
            <button type="button" class="btn btn-outline" onClick={() => abrir(site)}>
              <Icone i={ExternalLink} />
              {traduzir_tela('canc-site-oficial')}
            </button>
          )}
          {portal && (
            <button type="button" class="btn btn-ghost" onClick={() => abrir(PORTAL_RECLAMACOES)}>
              <Icone i={ExternalLink} />
              <bdi>{DOMINIO_PORTAL}</bdi>
            </button>
          )}
        </div>
      )}
      {ativa_tela(a) ? (
        <div class="opcao-linha">
          <div>
            <b id={`${id}-ja`}>{traduzir_tela('canc-ja-cancelou')}</b>
            <span class="small muted">{traduzir_tela('canc-ja-cancelou-sub')}</span>
          </div>
          <div class="acoes">
            <input
              type="date"
              class="lic-in mini-sel"
              lang={idioma_atual()}
              aria-labelledby={`${id}-ja`}
              value={dia}
              onInput={(e) => setDia(e.currentTarget.value)}
            />
            <button type="button" class="btn btn-primary" onClick={marcar}>
              <Icone i={Check} />
              {traduzir_tela('canc-marcar')}
            </button>
          </div>
        </div>
      ) : (
        a.situacao.tipo === 'cancelada' && <LinhaCancelada a={a} em={a.situacao.em} />
      )}
      {falha?.id === a.id && <CaixaDeErro texto={falha.texto} />}
    </div>
  );
}

function LinhaCancelada({ a, em }: { a: Assinatura; em: string }) {
  const depois = a.apos_cancelamento.length;
  return (
    <p class="small">
      <Icone i={CircleCheck} style={{ color: 'rgb(var(--ok))', verticalAlign: '-3px', marginInlineEnd: '6px' }} />
      {traduzir_tela('canc-cancelada-em', { data: data_tela(em) })}{' '}
      {depois > 0 ? traduzir_plural_tela('canc-cobrou-depois', depois) : traduzir_tela('canc-nenhuma-depois')}
    </p>
  );
}

const DADOS_VAZIOS: DadosCarta = { nome: '', conta: '', protocolo: '', cartao: '' };

/** The letter as received, with the letter language it was asked in. */
interface CartaMostrada extends Carta {
  idioma: string;
}

/** The letter form, the letter written, and its copy to the clipboard. */
function FormCarta({ a }: { a: Assinatura }) {
  const [tipo, setTipo] = useState<TipoCarta>(() => tipo_inicial_tela(a));
  const [idioma, setIdioma] = useState(() => codigo_carta_tela(idioma_atual()));
  const [dados, setDados] = useState<DadosCarta>(DADOS_VAZIOS);
  const [carta, setCarta] = useState<CartaMostrada | null>(null);
  const [erro, setErro] = useState<string | null>(null);
  const [copiado, setCopiado] = useState(false);
  // Every change of subscription, kind or language starts a new turn; a reply that comes back
  // in a later turn belongs to another choice and is dropped.
  const vez = useRef(0);
  const carta_atual = useRef(carta);
  carta_atual.current = carta;

  function limpar_carta() {
    vez.current++;
    setCarta(null);
    setCopiado(false);
  }

  useLayoutEffect(() => {
    limpar_carta();
    setTipo(tipo_inicial_tela(a));
  }, [a.id]);

  useEffect(
    () => () => {
      vez.current++;
    },
    [],
  );

  function escrever() {
    const minha = ++vez.current;
    const pedido = idioma;
    setErro(null);
    setCopiado(false);
    comandos.carta(a.id, tipo, pedido, dados).then(
      (c) => {
        if (minha === vez.current) setCarta({ ...c, idioma: pedido });
      },
      (e) => {
        if (minha === vez.current) setErro(texto_do_erro(e));
      },
    );
  }

  async function copiar(alvo: CartaMostrada) {
    try {
      await navigator.clipboard.writeText(texto_da_carta_tela(alvo));
      if (carta_atual.current === alvo) setCopiado(true);
    } catch {
      // Without the clipboard (refused, or not offered at all) the letter stays on screen to be
      // selected by hand; it is never called copied.
      if (carta_atual.current !== alvo) return;
      setCopiado(false);
      setErro(traduzir_tela('canc-nao-copiou'));
    }
  }

  const id = useId();
  const campo = (chave: keyof DadosCarta, rotulo: string, exemplo?: string) => (
    <label class="campo">
      <span class="lic-l">{traduzir_tela(rotulo)}</span>
      <input
        class="lic-in"
        type="text"
        value={dados[chave]}
        placeholder={exemplo ? traduzir_tela(exemplo) : undefined}
        onInput={(e) => setDados({ ...dados, [chave]: e.currentTarget.value })}
      />
    </label>
  );

  return (
    <div class="card bloco">
      <b id={`${id}-titulo`}>{traduzir_tela('canc-escrever-titulo')}</b>
      <div class="tipos-carta" role="radiogroup" aria-labelledby={`${id}-titulo`}>
        {TIPOS_CARTA.map((t) => (
          <button
            key={t}
            type="button"
            role="radio"
            aria-checked={t === tipo}
            tabIndex={t === tipo ? 0 : -1}
            class="opt"
            onClick={() => escolher_tipo(t)}
            onKeyDown={(e) => teclar_no_grupo(e, (i) => escolher_tipo(TIPOS_CARTA[i]!))}
          >
            <span>
              <b>{traduzir_tela(`carta-tipo-${t}`)}</b>
              <span>{traduzir_tela(`carta-tipo-${t}-sub`)}</span>
            </span>
            <span class="radio" aria-hidden="true" />
          </button>
        ))}
      </div>
      <div class="form">
        {campo('nome', 'canc-seu-nome', 'ex-nome')}
        {campo('conta', 'canc-conta', 'ex-email')}
        {campo('protocolo', 'canc-protocolo')}
        {campo('cartao', 'canc-cartao', 'ex-cartao')}
        <label class="campo">
          <span class="lic-l">{traduzir_tela('canc-idioma')}</span>
          <select class="lic-in" value={idioma} onChange={(e) => escolher_idioma(e.currentTarget.value)}>
            {idiomas_tela.map((i) => (
              <option key={i.codigo} lang={i.codigo} value={codigo_carta_tela(i.codigo)}>
                {i.nome}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div class="acoes">
        <button type="button" class="btn btn-primary" onClick={escrever}>
          <Icone i={Pencil} />
          {traduzir_tela(carta ? 'canc-escrever-de-novo' : 'canc-escrever')}
        </button>
      </div>
      {carta && <BlocoCarta carta={carta} copiado={copiado} onCopiar={() => copiar(carta)} />}
      {erro !== null && <CaixaDeErro texto={erro} />}
    </div>
  );

  function escolher_tipo(t: TipoCarta) {
    if (t === tipo) return;
    limpar_carta();
    setTipo(t);
  }

  function escolher_idioma(codigo: string) {
    limpar_carta();
    setIdioma(codigo);
  }
}

/** The letter in its own language and direction; the screen's words around it keep the page's. */
function BlocoCarta(props: { carta: CartaMostrada; copiado: boolean; onCopiar: () => void }) {
  const { carta, copiado } = props;
  const da_carta = idioma_carta_tela(carta.idioma);
  const da_tela = idioma_atual();
  return (
    <div class="carta" lang={da_carta} dir={direcao(da_carta)}>
      <div class="carta-h">
        <b>{carta.assunto}</b>
        <button type="button" class="btn btn-outline" lang={da_tela} dir={direcao(da_tela)} onClick={props.onCopiar}>
          <Icone i={copiado ? Check : Copy} />
          {traduzir_tela(copiado ? 'canc-copiado' : 'canc-copiar')}
        </button>
      </div>
      <pre>{carta.texto}</pre>
      <p class="small muted" lang={da_tela} dir={direcao(da_tela)}>
        {traduzir_tela('canc-modelo')}
      </p>
    </div>
  );
}

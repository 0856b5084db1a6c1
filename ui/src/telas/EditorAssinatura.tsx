// The subscription editor: adds one by hand, or changes, removes or starts cancelling one.
// One request at a time; a reply that comes back after the editor is gone is dropped.
import type { ComponentChildren, JSX } from 'preact';
import { useEffect, useId, useRef, useState } from 'preact/hooks';
import { Ban, Check, Info, Loader, Trash2 } from 'lucide-preact';
import { comandos, texto_do_erro } from '../comandos';
import { Dialogo } from '../componentes/Dialogo';
import { BotaoFechar } from '../componentes/BotaoFechar';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import {
  ativa_tela,
  data_tela,
  dica_tela,
  dinheiro_tela,
  giro_tela,
  ler_valor_tela,
  nome_categoria_tela,
  nome_periodo_tela,
  periodos_tela,
  valor_no_campo_tela,
} from '../formato';
import { idioma_atual, traduzir_tela } from '../idioma';
import type { Assinatura, Painel, Situacao } from '../tipos';
import { CaixaDeErro } from './CaixaDeErro';
import {
  categorias_editor,
  dia_da_situacao,
  moedas_do_editor,
  mudar_dia_da_situacao,
  registro_para_salvar,
  trocar_situacao,
} from './editor';
import { useFocoPreso } from './modal';

interface Props {
  a: Assinatura;
  p: Painel;
  onPainel: (p: Painel) => void;
  onCancelar: (id: number) => void;
  onFechar: () => void;
}

const SITUACOES: readonly [Situacao['tipo'], string][] = [
  ['ativa', 'sit-ativa'],
  ['teste', 'ed-sit-teste'],
  ['pausada', 'sit-pausada'],
  ['cancelada', 'ed-sit-cancelada'],
];

/** The muted line under the title, from the record as it was opened. */
function subtitulo(a: Assinatura): string {
  if (a.id === 0) return traduzir_tela('ed-sub-nova');
  if (a.historico.length > 1) {
    const precos = a.historico.map((h) =>
      traduzir_tela('ed-preco-desde', { valor: dinheiro_tela(h.valor, a.moeda), data: data_tela(h.desde) }),
    );
    return traduzir_tela('ed-precos', { precos: precos.join(' \u203A ') });
  }
  if (a.vista_em) return traduzir_tela('ed-vista', { data: data_tela(a.vista_em) });
  return traduzir_tela('ed-a-mao');
}

export function EditorAssinatura({ a, p, onPainel, onCancelar, onFechar }: Props) {
  const [copia, setCopia] = useState<Assinatura>(a);
  const [valor_texto, setValorTexto] = useState(() => (a.valor !== 0 ? valor_no_campo_tela(a.valor) : ''));
  const [ocupado, setOcupado] = useState(false);
  const [erro, setErro] = useState<string | null>(null);
  const [perguntando, setPerguntando] = useState(false);
  // Mirrors of the state that the replies read: a press that lands before the next drawing must
  // not send a second request, and a reply must know whether this editor still exists.
  const em_curso = useRef(false);
  const vivo = useRef(true);
  useEffect(
    () => () => {
      vivo.current = false;
    },
    [],
  );
  const nova = a.id === 0;
  const cartao = useRef<HTMLDivElement>(null);
  const nome = useRef<HTMLInputElement>(null);
  const prender_foco = useFocoPreso(cartao, nova ? nome : cartao);
  // The error box stands under the form, below the fold of the body when the form is long.
  const caixa_de_erro = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (erro !== null) caixa_de_erro.current?.scrollIntoView({ block: 'nearest' });
  }, [erro]);

  const mudar = <K extends keyof Assinatura>(campo: K, valor: Assinatura[K]) =>
    setCopia((c) => ({ ...c, [campo]: valor }));

  function enviar(pedido: () => Promise<Painel>) {
    if (em_curso.current) return;
    em_curso.current = true;
    setOcupado(true);
    pedido().then(
      (novo) => {
        if (!vivo.current) return;
        onPainel(novo);
        onFechar();
      },
      (falha) => {
        if (!vivo.current) return;
        em_curso.current = false;
        setOcupado(false);
        setErro(texto_do_erro(falha));
      },
    );
  }

  function salvar() {
    if (em_curso.current) return;
    const centavos = ler_valor_tela(valor_texto);
    if (copia.nome.trim() === '') return setErro(traduzir_tela('erro-sem-nome'));
    if (centavos === null) return setErro(traduzir_tela('ed-erro-valor', { exemplo: valor_no_campo_tela(3990) }));
    const registro = registro_para_salvar(copia, centavos, a);
    setErro(null);
    enviar(() => comandos.salvar(registro));
  }

  const dica = dica_tela(copia.servico, p);
  const tipo = copia.situacao.tipo;
  return (
    <Dialogo rotulo={traduzir_tela('col-assinatura')} ocupado={ocupado} onFechar={onFechar}>
      <div class="card pay lic largo" ref={cartao} tabIndex={-1} onKeyDown={prender_foco}>
        <div class="pay-h">
          <span class="conf-ic">
            <IconeCategoria c={copia.categoria} s={20} />
          </span>
          <div style={{ flex: 1, minWidth: 0 }}>
            <h3 dir="auto">{nova ? traduzir_tela('ed-titulo-nova') : copia.nome || traduzir_tela('col-assinatura')}</h3>
            <p class="muted small">{subtitulo(a)}</p>
          </div>
          <BotaoFechar ocupado={ocupado} onFechar={onFechar} />
        </div>
        <div class="lic-body">
          <div class="form">
            <Campo rotulo="ed-nome" larga>
              {(id) => (
                <input
                  id={id}
                  ref={nome}
                  class="lic-in"
                  type="text"
                  dir={direcao_do_texto(copia.nome)}
                  placeholder={traduzir_tela('ed-nome-ex')}
                  value={copia.nome}
                  onInput={(e) => mudar('nome', e.currentTarget.value)}
                />
              )}
            </Campo>
            <Campo rotulo="col-valor">
              {(id) => (
                <input
                  id={id}
                  class="lic-in num"
                  type="text"
                  inputMode="decimal"
                  placeholder={valor_no_campo_tela(3990)}
                  value={valor_texto}
                  onInput={(e) => setValorTexto(e.currentTarget.value)}
                />
              )}
            </Campo>
            <Campo rotulo="col-moeda">
              {(id) => (
                <Escolha
                  id={id}
                  valor={copia.moeda}
                  opcoes={moedas_do_editor(copia.moeda).map((m) => [m, m])}
                  onEscolha={(m) => mudar('moeda', m)}
                />
              )}
            </Campo>
            <Campo rotulo="ed-cobra">
              {(id) => (
                <Escolha
                  id={id}
                  valor={copia.periodo}
                  opcoes={periodos_tela.map((x) => [x, nome_periodo_tela(x)])}
                  onEscolha={(x) => mudar('periodo', x)}
                />
              )}
            </Campo>
            <Campo rotulo="col-proxima">
              {(id) => (
                <Data
                  id={id}
                  valor={copia.proxima}
                  onData={(d) => mudar('proxima', d)}
                />
              )}
            </Campo>
            <Campo rotulo="col-situacao">
              {(id) => (
                <Escolha
                  id={id}
                  valor={tipo}
                  opcoes={SITUACOES.map(([x, frase]) => [x, traduzir_tela(frase)])}
                  onEscolha={(x) => mudar('situacao', trocar_situacao(copia.situacao, x))}
                />
              )}
            </Campo>
            {(tipo === 'teste' || tipo === 'cancelada') && (
              <Campo rotulo={tipo === 'teste' ? 'ed-teste-acaba' : 'ed-cancelada-em'}>
                {(id) => (
                  <Data
                    id={id}
                    valor={dia_da_situacao(copia.situacao)}
                    onData={(d) => mudar('situacao', mudar_dia_da_situacao(copia.situacao, d))}
                  />
                )}
              </Campo>
            )}
            <Campo rotulo="col-categoria">
              {(id) => (
                <Escolha
                  id={id}
                  valor={copia.categoria}
                  opcoes={categorias_editor.map((c) => [c, nome_categoria_tela(c)])}
                  onEscolha={(c) => mudar('categoria', c)}
                />
              )}
            </Campo>
            <Campo rotulo="ed-como-paga" larga>
              {(id) => (
                <Texto
                  id={id}
                  valor={copia.pagamento}
                  exemplo="ed-como-paga-ex"
                  onTexto={(t) => mudar('pagamento', t)}
                />
              )}
            </Campo>
            <Campo rotulo="col-responsavel">
              {(id) => (
                <Texto
                  id={id}
                  valor={copia.responsavel}
                  exemplo="ed-responsavel-ex"
                  onTexto={(t) => mudar('responsavel', t)}
                />
              )}
            </Campo>
            <Campo rotulo="col-centro-de-custo">
              {(id) => (
                <Texto
                  id={id}
                  valor={copia.centro_de_custo}
                  exemplo="ed-centro-ex"
                  onTexto={(t) => mudar('centro_de_custo', t)}
                />
              )}
            </Campo>
            <Campo rotulo="col-notas" larga>
              {(id) => (
                <Texto
                  id={id}
                  valor={copia.notas}
                  exemplo="ed-notas-ex"
                  onTexto={(t) => mudar('notas', t)}
                />
              )}
            </Campo>
          </div>
          {dica && ativa_tela(copia) && (
            <div class="summary-box">
              <Icone i={Info} />
              <span>
                <b>{traduzir_tela('ed-onde-cancelar')}</b> {dica.texto}
              </span>
            </div>
          )}
          <div ref={caixa_de_erro}>{erro !== null && <CaixaDeErro texto={erro} />}</div>
        </div>
        <div class="pay-f">
          {!nova &&
            (perguntando ? (
              <>
                <span class="small">{traduzir_tela('ed-tirar-pergunta')}</span>
                <button
                  type="button"
                  class="btn btn-perigo"
                  disabled={ocupado}
                  onClick={() => enviar(() => comandos.remover(a.id))}
                >
                  {traduzir_tela('ed-tirar')}
                </button>
                <button type="button" class="btn btn-ghost" onClick={() => setPerguntando(false)}>
                  {traduzir_tela('ed-nao')}
                </button>
              </>
            ) : (
              <>
                <button type="button" class="link" onClick={() => setPerguntando(true)}>
                  <Icone i={Trash2} s={14} />
                  {traduzir_tela('ed-tirar-da-lista')}
                </button>
                {/* Leaving for the cancel screen closes the editor: not while its request runs. */}
                {ativa_tela(a) && (
                  <button type="button" class="link" disabled={ocupado} onClick={() => onCancelar(a.id)}>
                    <Icone i={Ban} s={14} />
                    {traduzir_tela('ed-cancelar-esta')}
                  </button>
                )}
              </>
            ))}
          <div class="end">
            <button type="button" class="btn btn-ghost" disabled={ocupado} onClick={onFechar}>
              {traduzir_tela('tb-fechar')}
            </button>
            <button type="button" class="btn btn-primary" disabled={ocupado} onClick={salvar}>
              {ocupado ? <Icone i={Loader} style={giro_tela} /> : <Icone i={Check} />}
              {traduzir_tela(nova ? 'lista-acrescentar' : 'ed-salvar')}
            </button>
          </div>
        </div>
      </div>
    </Dialogo>
  );
}

/**
 * Typed text keeps its own direction; an empty field follows the page, so that its example
 * (in the page's language) reads in the page's direction.
 */
function direcao_do_texto(texto: string): 'auto' | undefined {
  return texto === '' ? undefined : 'auto';
}

/** A label over its control; the control gets the id the label points at. */
function Campo(props: { rotulo: string; larga?: boolean; children: (id: string) => ComponentChildren }) {
  const id = useId();
  return (
    <div class={props.larga ? 'campo larga' : 'campo'}>
      <label class="lic-l" for={id}>
        {traduzir_tela(props.rotulo)}
      </label>
      {props.children(id)}
    </div>
  );
}

function Texto(props: { id: string; valor: string; exemplo: string; onTexto: (t: string) => void }) {
  return (
    <input
      id={props.id}
      class="lic-in"
      type="text"
      dir={direcao_do_texto(props.valor)}
      placeholder={traduzir_tela(props.exemplo)}
      value={props.valor}
      onInput={(e) => props.onTexto(e.currentTarget.value)}
    />
  );
}

function Escolha<T extends string>(props: {
  id: string;
  valor: T;
  opcoes: [T, string][];
  onEscolha: (valor: T) => void;
}) {
  return (
    <select
      id={props.id}
      class="lic-in"
      value={props.valor}
      onChange={(e: JSX.TargetedEvent<HTMLSelectElement>) => props.onEscolha(e.currentTarget.value as T)}
    >
      {props.opcoes.map(([v, texto]) => (
        <option key={v} value={v}>
          {texto}
        </option>
      ))}
    </select>
  );
}

/**
 * A date picker in the screen's language; emptying it changes nothing, so the kept date is put
 * back at once (the record's value did not change, so no drawing would restore it).
 */
function Data({ id, valor, onData }: { id: string; valor: string; onData: (dia: string) => void }) {
  return (
    <input
      id={id}
      class="lic-in"
      type="date"
      lang={idioma_atual()}
      value={valor}
      onChange={(e) => {
        const dia = e.currentTarget.value;
        if (dia !== '') onData(dia);
        else e.currentTarget.value = valor;
      }}
    />
  );
}

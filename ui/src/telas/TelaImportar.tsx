// The import screen: statements chosen or dropped, what each file gave, and the subscriptions
// found, which the user keeps or marks as not being subscriptions.
import { useRef, useState } from 'preact/hooks';
import type { JSX } from 'preact';
import { Check, CircleCheck, FileUp, FolderOpen, Loader, ShoppingCart, TrendingUp } from 'lucide-preact';
import { comandos, escolher_extratos, texto_do_erro } from '../comandos';
import { traduzir_plural_tela, traduzir_tela, numero_tela } from '../idioma';
import { data_curta_tela, data_tela, dinheiro_tela, giro_tela, moeda_padrao, moedas_tela, nome_periodo_tela } from '../formato';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import { useArrastar } from './arrastar';
import { CaixaDeErro } from './CaixaDeErro';
import type { ArquivoLido, Encontrada, Painel, Parcelado, ResultadoImportacao, Tela } from '../tipos';
import {
  alternar_guardar,
  alternar_ignorar,
  chip_confianca,
  escolhas_iniciais,
  escolhas_sem_as_tratadas,
  falha_mudou_a_lista,
  isolar,
  nome_do_arquivo,
  sem_as_tratadas,
  sem_escolhas,
  type Escolhas,
} from './importar';

interface Props {
  p: Painel;
  onPainel: (p: Painel) => void;
  onIr: (tela: Tela) => void;
}

export function TelaImportar({ onPainel, onIr }: Props) {
  const [moeda, setMoeda] = useState(moeda_padrao);
  const [lendo, setLendo] = useState(0);
  const [pairando, setPairando] = useState(false);
  const [resultado, setResultado] = useState<ResultadoImportacao | null>(null);
  const [escolhas, setEscolhas] = useState<Escolhas>(sem_escolhas);
  const [erro, setErro] = useState<string | null>(null);
  const [guardadas, setGuardadas] = useState<number | null>(null);

  // A drop arrives through a listener set up once: it must read the currency chosen by then.
  const moeda_agora = useRef(moeda);
  // Every change of the result shown starts a new turn. A save's reply acts on the result only
  // in the turn it was sent in: a result that came later is not the one its candidates were in.
  const vez = useRef(0);

  function importar(caminhos: string[], moeda_do_pedido: string) {
    if (caminhos.length === 0) return;
    setLendo((n) => n + 1);
    setErro(null);
    setGuardadas(null);
    comandos
      .importar(caminhos, moeda_do_pedido)
      .then(
        (r) => {
          vez.current++;
          setResultado(r);
          setEscolhas(escolhas_iniciais(r.novas));
          // A save answered since the import was sent counted candidates of the result replaced.
          setGuardadas(null);
          onPainel(r.painel);
        },
        (e) => setErro(texto_do_erro(e)),
      )
      .finally(() => setLendo((n) => n - 1));
  }

  useArrastar((caminhos) => importar(caminhos, moeda_agora.current), setPairando);

  function escolher() {
    const moeda_do_clique = moeda_agora.current;
    escolher_extratos().then(
      (caminhos) => importar(caminhos, moeda_do_clique),
      (e) => setErro(texto_do_erro(e)),
    );
  }

  function trocar_moeda(nova: string) {
    moeda_agora.current = nova;
    setMoeda(nova);
  }

  function guardar() {
    const ids = [...escolhas.guardar];
    const ignorar = [...escolhas.ignorar];
    const minha = vez.current;
    // The program no longer offers the sent candidates: they leave the result they were sent
    // from, and a new turn starts. False when another result is shown by then.
    const tirar_as_tratadas = () => {
      if (minha !== vez.current) return false;
      vez.current++;
      setResultado((r) => r && sem_as_tratadas(r, ids, ignorar));
      return true;
    };
    setErro(null);
    comandos.guardar_encontradas(ids, ignorar).then(
      (painel) => {
        onPainel(painel);
        if (!tirar_as_tratadas()) return;
        setGuardadas(ids.length);
        setEscolhas(sem_escolhas);
      },
      (e) => {
        setErro(texto_do_erro(e));
        if (!falha_mudou_a_lista(e)) return;
        // Part of the save stands: the list is read again so that the totals show what was added.
        // Should that reading fail, the save's own error stays the one shown.
        comandos.ver().then(onPainel, () => {});
        if (tirar_as_tratadas()) setEscolhas((x) => escolhas_sem_as_tratadas(x, ids, ignorar));
      },
    );
  }

  const ocupada = lendo > 0;
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{traduzir_tela('nav-importar')}</div>
          <h1>{traduzir_tela('imp-titulo')}</h1>
          <p class="lead">{traduzir_tela('imp-lead')}</p>
          <ZonaDeSoltar
            ocupada={ocupada}
            pairando={pairando}
            moeda={moeda}
            onEscolher={escolher}
            onMoeda={trocar_moeda}
          />
          {!resultado && <Dicas />}
          {erro != null && <CaixaDeErro texto={erro} />}
          {resultado && (
            <Resultado
              r={resultado}
              escolhas={escolhas}
              lendo={ocupada}
              guardadas={guardadas}
              onEscolhas={setEscolhas}
              onGuardar={guardar}
              onIr={onIr}
            />
          )}
        </div>
      </div>
    </section>
  );
}

function ZonaDeSoltar(props: {
  ocupada: boolean;
  pairando: boolean;
  moeda: string;
  onEscolher: () => void;
  onMoeda: (m: string) => void;
}) {
  const { ocupada } = props;
  return (
    <div class={props.pairando ? 'drop over' : 'drop'}>
      <div class="drop-ic">
        {ocupada ? <Icone i={Loader} style={giro_tela} /> : <Icone i={FileUp} />}
      </div>
      <div class="drop-t">
        <b>{traduzir_tela(ocupada ? 'imp-lendo' : 'imp-arraste')}</b>
        <span class="small muted">{traduzir_tela('imp-varios')}</span>
      </div>
      <div class="drop-b">
        <button type="button" class="btn btn-primary" disabled={ocupada} onClick={props.onEscolher}>
          <Icone i={FolderOpen} />
          {traduzir_tela('imp-escolher')}
        </button>
        <select
          class="lic-in mini-sel"
          aria-label={traduzir_tela('col-moeda')}
          title={traduzir_tela('imp-moeda-dica')}
          value={props.moeda}
          onChange={(e) => props.onMoeda(e.currentTarget.value)}
        >
          {moedas_tela.map((m) => (
            <option key={m} value={m}>
              {m}
            </option>
          ))}
        </select>
      </div>
    </div>
  );
}

const DICAS = [
  ['imp-onde-titulo', 'imp-onde-texto'],
  ['imp-pdf-titulo', 'imp-pdf-texto'],
  ['imp-nada-sai-titulo', 'imp-nada-sai-texto'],
] as const;

function Dicas() {
  return (
    <div class="dicas-banco">
      {DICAS.map(([titulo, texto]) => (
        <div key={titulo}>
          <b>{traduzir_tela(titulo)}</b>
          <span class="small muted">{traduzir_tela(texto)}</span>
        </div>
      ))}
    </div>
  );
}

function Resultado(props: {
  r: ResultadoImportacao;
  escolhas: Escolhas;
  /** An import is being read: the program already offers its candidates, not the ones shown. */
  lendo: boolean;
  guardadas: number | null;
  onEscolhas: (atualizar: (e: Escolhas) => Escolhas) => void;
  onGuardar: () => void;
  onIr: (tela: Tela) => void;
}) {
  const { r, escolhas } = props;
  const vazio = escolhas.guardar.size === 0 && escolhas.ignorar.size === 0;
  return (
    <>
      <div class="card bloco">
        <b>{linha_de_leitura(r)}</b>
        {r.arquivos.map((a, i) => (
          <LinhaArquivo key={i} a={a} />
        ))}
        <ResumoDaImportacao r={r} />
      </div>
      {props.guardadas != null && (
        <div class="summary-box" role="status">
          <Icone i={CircleCheck} />
          <span>
            {traduzir_plural_tela('imp-guardadas', props.guardadas)}{' '}
            <button type="button" class="link" onClick={() => props.onIr('resumo')}>
              {traduzir_tela('imp-ver-resumo')}
            </button>
          </span>
        </div>
      )}
      <div class="sec-h">
        {r.novas.length > 0 ? (
          <>
            <h3>{traduzir_plural_tela('imp-achei', r.novas.length)}</h3>
            <span class="small muted">{traduzir_tela('imp-marque')}</span>
          </>
        ) : (
          <h3>{traduzir_tela('imp-nada-novo')}</h3>
        )}
      </div>
      {r.novas.length > 0 && (
        <>
          <div class="card lista">
            {r.novas.map((e) => (
              <LinhaEncontrada
                key={e.id}
                e={e}
                guardar={escolhas.guardar.has(e.id)}
                ignorar={escolhas.ignorar.has(e.id)}
                onGuardar={() => props.onEscolhas((x) => alternar_guardar(x, e.id))}
                onIgnorar={() => props.onEscolhas((x) => alternar_ignorar(x, e.id))}
              />
            ))}
          </div>
          <div class="acoes" style={{ marginTop: '16px' }}>
            <button
              type="button"
              class="btn btn-primary btn-lg"
              disabled={vazio || props.lendo}
              onClick={props.onGuardar}
            >
              <Icone i={Check} />
              {escolhas.guardar.size > 0
                ? traduzir_tela('imp-guardar', {
                    assinaturas: traduzir_plural_tela('un-assinaturas', escolhas.guardar.size),
                  })
                : traduzir_tela('imp-guardar-escolhas')}
            </button>
            <span class="small muted">{traduzir_tela('imp-depois')}</span>
          </div>
        </>
      )}
      {r.parcelados.length > 0 && <Parcelados lista={r.parcelados} />}
    </>
  );
}

function linha_de_leitura(r: ResultadoImportacao): string {
  if (r.de != null && r.ate != null)
    return traduzir_plural_tela('imp-lidos-periodo', r.lancamentos, { de: data_tela(r.de), ate: data_tela(r.ate) });
  return traduzir_plural_tela('imp-lidos', r.lancamentos);
}

function LinhaArquivo({ a }: { a: ArquivoLido }) {
  const nome = <bdi>{nome_do_arquivo(a.caminho)}</bdi>;
  if (a.erro != null)
    return (
      <div class="small txt-perigo">
        {nome}
        {': '}
        <bdi>{a.erro}</bdi>
      </div>
    );
  const formato = (a.formato ?? '').toUpperCase();
  const cartao = a.cartao ? `, ${traduzir_tela('cli-fatura-cartao')}` : '';
  return (
    <div class="small muted">
      {nome}
      {': '}
      {`${traduzir_plural_tela('un-lancamentos', a.lancamentos)} (${formato}${cartao})`}
    </div>
  );
}

/** What the import changed in the stored list, as one run of text. */
function frases_do_resumo(r: ResultadoImportacao): string[] {
  const frases: string[] = [];
  if (r.atualizadas > 0) frases.push(traduzir_plural_tela('imp-atualizadas', r.atualizadas));
  for (const [nome, de, para, moeda] of r.aumentos)
    frases.push(
      traduzir_tela('imp-subiu', { nome: isolar(nome), de: dinheiro_tela(de, moeda), para: dinheiro_tela(para, moeda) }),
    );
  for (const [nome, n] of r.apos_cancelamento) frases.push(traduzir_plural_tela('imp-apos', n, { nome: isolar(nome) }));
  return frases;
}

function ResumoDaImportacao({ r }: { r: ResultadoImportacao }) {
  const frases = frases_do_resumo(r);
  if (frases.length === 0) return null;
  return (
    <div class="summary-box">
      <Icone i={CircleCheck} />
      <span>{frases.map((f) => `${f} `).join('')}</span>
    </div>
  );
}

function LinhaEncontrada(props: {
  e: Encontrada;
  guardar: boolean;
  ignorar: boolean;
  onGuardar: () => void;
  onIgnorar: () => void;
}) {
  const { e, guardar, ignorar } = props;
  function tecla(ev: JSX.TargetedKeyboardEvent<HTMLDivElement>) {
    // Keys pressed on the button inside the row belong to that button.
    if (ev.target !== ev.currentTarget) return;
    if (ev.key === ' ' || ev.key === 'Enter') {
      ev.preventDefault();
      props.onGuardar();
    }
  }
  return (
    <div
      role="checkbox"
      aria-checked={guardar}
      tabIndex={0}
      class={ignorar ? 'linha achada apagada' : 'linha achada'}
      onClick={props.onGuardar}
      onKeyDown={tecla}
    >
      <span class={guardar ? 'cbox on' : 'cbox'}>{guardar && <Icone i={Check} s={14} w={3} />}</span>
      <span class="linha-ic">
        <IconeCategoria c={e.categoria} />
      </span>
      <div class="linha-t">
        <b dir="auto">{e.nome}</b>
        <span>{linha_pequena(e)}</span>
        <div class="linha-tags">
          <ChipsEncontrada e={e} />
        </div>
      </div>
      <div class="linha-d">
        <b class="num">{dinheiro_tela(e.valor, e.moeda)}</b>
        <span>{nome_periodo_tela(e.periodo)}</span>
      </div>
      <button
        type="button"
        class={ignorar ? 'chip-btn on' : 'chip-btn'}
        aria-pressed={ignorar}
        onClick={(ev) => {
          ev.stopPropagation();
          props.onIgnorar();
        }}
      >
        {ignorar ? `${traduzir_tela('imp-nao-e')} ✓` : traduzir_tela('imp-nao-e')}
      </button>
    </div>
  );
}

function linha_pequena(e: Encontrada): string {
  const partes = [
    traduzir_plural_tela('un-cobrancas', e.cobrancas.length),
    traduzir_tela('imp-ultima', { data: data_tela(e.ultima) }),
  ];
  if (!e.parou) partes.push(traduzir_tela('imp-proxima-por-volta', { data: data_curta_tela(e.proxima) }));
  return partes.join(' · ');
}

function ChipsEncontrada({ e }: { e: Encontrada }) {
  const confianca = chip_confianca[e.confianca];
  return (
    <>
      <span class={`chip ${confianca.classe}`}>{traduzir_tela(confianca.id)}</span>
      {!e.periodo_certo && <span class="chip neutral">{traduzir_tela('imp-periodo-a-confirmar')}</span>}
      {e.aumento && (
        <span class="chip warn">
          <Icone i={TrendingUp} />
          {traduzir_tela('imp-subiu-de', { valor: dinheiro_tela(e.aumento.de, e.moeda) })}
        </span>
      )}
      {e.duplicadas.length > 0 && <span class="chip danger">{traduzir_tela('tag-dobro')}</span>}
      {e.parou && <span class="chip neutral">{traduzir_tela('imp-parou')}</span>}
    </>
  );
}

function Parcelados({ lista }: { lista: Parcelado[] }) {
  return (
    <>
      <div class="sec-h">
        <h3>{traduzir_tela('imp-parcelados')}</h3>
        <span class="small muted">{traduzir_tela('imp-parcelados-sub')}</span>
      </div>
      <div class="card lista">
        {lista.map((x, i) => (
          <div class="item" key={i}>
            <span class="item-ic">
              <Icone i={ShoppingCart} />
            </span>
            <div class="item-t">
              <b dir="auto">{x.nome}</b>
              <span>
                {traduzir_tela('imp-parcela', {
                  parcela: numero_tela(x.parcela),
                  total: numero_tela(x.total),
                  data: data_tela(x.data),
                })}
              </span>
            </div>
            {/* The record carries no currency: instalments are Brazilian card purchases. */}
            <div class="item-d">
              <b class="num">{dinheiro_tela(x.valor, 'BRL')}</b>
              <span>{traduzir_tela('imp-faltam', { valor: dinheiro_tela(x.falta, 'BRL') })}</span>
            </div>
          </div>
        ))}
      </div>
    </>
  );
}

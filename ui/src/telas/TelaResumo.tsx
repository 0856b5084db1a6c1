// The summary: what the user pays, the alerts that need attention, the week's charges and the
// monthly amount per category. Totals stay per currency; nothing is converted.
import type { ComponentChildren } from 'preact';
import { CalendarDays, ListChecks, PiggyBank, Repeat, TriangleAlert, type LucideIcon } from 'lucide-preact';
import { CartaoAviso } from '../componentes/CartaoAviso';
import { Comeco } from '../componentes/Comeco';
import { Icone } from '../componentes/Icone';
import { IconeCategoria } from '../componentes/IconeCategoria';
import { dinheiro_tela, nome_categoria_tela, quando_tela } from '../formato';
import { numero_tela, traduzir_plural_tela, traduzir_tela } from '../idioma';
import type { Assinatura, Painel, Resumo, Tela, TotalMoeda } from '../tipos';
import { assinatura_da_cobranca, cobrancas_ate, juntar_dinheiro } from './cobrancas';
import { LinhaCobranca } from './LinhaCobranca';

interface Props {
  p: Painel;
  onIr: (tela: Tela) => void;
  onEditar: (a: Assinatura) => void;
}

export function TelaResumo({ p, onIr, onEditar }: Props) {
  const t = p.resumo.totais[0];
  const atencao = p.alertas.filter((a) => a.nivel !== 'info').slice(0, 3);
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{traduzir_tela('nav-resumo')}</div>
          {p.lista_com_erro && <ListaComErro caminho={p.lista_com_erro} />}
          {t ? (
            <Totais t={t} r={p.resumo} />
          ) : (
            <>
              <h1>{traduzir_tela('res-vazio-titulo')}</h1>
              <p class="lead">{traduzir_tela('res-vazio-lead')}</p>
              <Comeco onIr={onIr} />
            </>
          )}
          {atencao.length > 0 && (
            <>
              <div class="sec-h">
                <h3>{traduzir_tela('res-atencao')}</h3>
                <button type="button" class="link" onClick={() => onIr('avisos')}>
                  {traduzir_tela('res-ver-avisos')}
                </button>
              </div>
              <div class="avisos">
                {atencao.map((a, i) => (
                  <CartaoAviso key={i} a={a} />
                ))}
              </div>
            </>
          )}
          {t && (
            <div class="duas">
              <Semana p={p} onIr={onIr} onEditar={onEditar} />
              <Categorias t={t} />
            </div>
          )}
        </div>
      </div>
    </section>
  );
}

// Without it, the empty list that replaced an unreadable one would look like a list never kept.
function ListaComErro({ caminho }: { caminho: string }) {
  return (
    <div class="erro-box lista-com-erro" role="alert">
      <Icone i={TriangleAlert} s={16} />
      <div>
        {traduzir_tela('res-lista-com-erro')}
        <bdi class="caminho" dir="ltr">
          {caminho}
        </bdi>
      </div>
    </div>
  );
}

function Totais({ t, r }: { t: TotalMoeda; r: Resumo }) {
  const contadas = r.ativas + r.em_teste;
  const outras = r.totais.slice(1).map((o) => ({ moeda: o.moeda, centavos: o.por_mes }));
  let dica_contagem = r.em_teste > 0 ? traduzir_plural_tela('res-em-teste', r.em_teste) : traduzir_tela('res-ativas');
  if (r.pausadas > 0) dica_contagem += ` · ${traduzir_plural_tela('rel-pausadas', r.pausadas)}`;
  return (
    <>
      <h1>
        {traduzir_tela('res-titulo-antes')}
        <span class="destaque-valor">{dinheiro_tela(t.por_mes, t.moeda)}</span>
        {traduzir_tela('res-titulo-depois')}
      </h1>
      <p class="lead">
        {traduzir_tela('res-lead', {
          ano: dinheiro_tela(t.por_ano, t.moeda),
          assinaturas: traduzir_plural_tela('un-assinaturas', contadas),
        })}
      </p>
      <div class="metrics">
        <Metrica
          icone={Repeat}
          rotulo="col-por-mes"
          valor={dinheiro_tela(t.por_mes, t.moeda)}
          dica={
            outras.length > 0 ? traduzir_tela('res-mais', { valores: juntar_dinheiro(outras) }) : traduzir_tela('res-somando')
          }
        />
        <Metrica
          icone={CalendarDays}
          rotulo="col-por-ano"
          valor={dinheiro_tela(t.por_ano, t.moeda)}
          dica={traduzir_tela('res-se-nada-mudar')}
        />
        <Metrica icone={ListChecks} rotulo="rel-assinaturas" valor={numero_tela(contadas)} dica={dica_contagem} />
        <Metrica
          bom
          icone={PiggyBank}
          rotulo="res-economia"
          valor={dinheiro_tela(t.economia_por_mes, t.moeda)}
          dica={traduzir_plural_tela('res-economia-sub', r.canceladas)}
        />
      </div>
    </>
  );
}

interface PropsMetrica {
  icone: LucideIcon;
  rotulo: string;
  valor: string;
  dica: ComponentChildren;
  bom?: boolean;
}

function Metrica({ icone, rotulo, valor, dica, bom = false }: PropsMetrica) {
  return (
    <div class={bom ? 'card metric good' : 'card metric'}>
      <div class="mk">
        <Icone i={icone} s={14} />
        {traduzir_tela(rotulo)}
      </div>
      <div class="mv num">{valor}</div>
      <div class="mh">{dica}</div>
    </div>
  );
}

const CABECA_DE_CARTAO = {
  display: 'flex',
  justifyContent: 'space-between',
  alignItems: 'baseline',
  gap: '12px',
} as const;

function Semana({ p, onIr, onEditar }: Props) {
  const semana = cobrancas_ate(p.proximas, 7);
  return (
    <div class="card bloco">
      <div style={CABECA_DE_CARTAO}>
        <b>{traduzir_tela('res-7-dias')}</b>
        <button type="button" class="link" onClick={() => onIr('calendario')}>
          {traduzir_tela('nav-calendario')}
        </button>
      </div>
      {semana.length === 0 ? (
        <span class="muted">{traduzir_tela('res-nenhuma')}</span>
      ) : (
        <div>
          {semana.map((r, i) => (
            <LinhaCobranca
              key={`${r.id}|${r.data}|${i}`}
              r={r}
              s={assinatura_da_cobranca(p, r)}
              frase_fim_do_teste="rel-fim-do-teste"
              rodape={<span>{quando_tela(r.data)}</span>}
              onEditar={onEditar}
            />
          ))}
        </div>
      )}
    </div>
  );
}

function Categorias({ t }: { t: TotalMoeda }) {
  const escala = Math.max(1, ...t.categorias.map(([, v]) => v));
  return (
    <div class="card bloco">
      <b>{traduzir_tela('res-por-categoria')}</b>
      {t.categorias.map(([c, v]) => (
        <div class="catbar" key={c}>
          <span class="catbar-n">
            <IconeCategoria c={c} s={14} />
            {nome_categoria_tela(c)}
          </span>
          <span class="catbar-v num">{dinheiro_tela(v, t.moeda)}</span>
          <span class="bar fina">
            <i style={{ width: `${(v / escala) * 100}%` }} />
          </span>
        </div>
      ))}
    </div>
  );
}

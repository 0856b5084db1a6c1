// The calendar: the charges of the next 60 days, day by day under month headings, with the
// sums due within 7, 30 and 60 days per currency.
import { Fragment } from 'preact';
import { dia_local, dinheiro_tela, distancia_em_dias_tela, moeda_padrao } from '../formato';
import { localidade_tela, numero_tela, traduzir_plural_tela, traduzir_tela } from '../idioma';
import type { Assinatura, Painel } from '../tipos';
import { dias_do_calendario } from './calendario';
import { assinatura_da_cobranca, cobrancas_ate, somas_por_moeda, type SomaMoeda } from './cobrancas';
import { LinhaCobranca } from './LinhaCobranca';

interface Props {
  p: Painel;
  onEditar: (a: Assinatura) => void;
}

const JANELAS = [7, 30, 60] as const;

/** The charges due within `dias` days, per currency; money 0 when there is none. */
function somas_da_janela(p: Painel, dias: number): SomaMoeda[] {
  const somas = somas_por_moeda(cobrancas_ate(p.proximas, dias));
  if (somas.length > 0) return somas;
  return [{ moeda: p.assinaturas[0]?.moeda ?? moeda_padrao(), centavos: 0 }];
}

// Sums of several currencies break between the amounts, never inside one, so that a long sum
// takes a second line instead of running into the next figure.
const SEM_QUEBRA = { whiteSpace: 'nowrap' } as const;

function Somas({ somas }: { somas: SomaMoeda[] }) {
  return (
    <div class="sv num" style={{ whiteSpace: 'normal' }}>
      {somas.map((x, i) => (
        <Fragment key={x.moeda}>
          {i > 0 && ' + '}
          <span style={SEM_QUEBRA}>{dinheiro_tela(x.centavos, x.moeda)}</span>
        </Fragment>
      ))}
    </div>
  );
}

// Its own element inside the small line, so that the danger colour is not the line's muted one.
function FimDoTeste() {
  return (
    <span>
      <span class="txt-perigo">{traduzir_tela('cal-teste-acaba')}</span>
    </span>
  );
}

export function TelaCalendario({ p, onEditar }: Props) {
  const mes = new Intl.DateTimeFormat(localidade_tela(), { month: 'long', year: 'numeric' });
  const semana = new Intl.DateTimeFormat(localidade_tela(), { weekday: 'short' });
  const dias = dias_do_calendario(p.proximas, (d) => mes.format(d));
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="eyebrow">{traduzir_tela('nav-calendario')}</div>
          <h1>{traduzir_tela('cal-titulo')}</h1>
          <p class="lead">{traduzir_tela('cal-lead')}</p>
          <div class="stats">
            {JANELAS.map((n) => (
              <div class="stat" key={n}>
                <div class="sk">{traduzir_plural_tela('cal-proximos', n)}</div>
                <Somas somas={somas_da_janela(p, n)} />
              </div>
            ))}
            <div class="stat">
              <div class="sk">{traduzir_tela('cal-cobrancas')}</div>
              <div class="sv num">{numero_tela(p.proximas.length)}</div>
            </div>
          </div>
          {p.proximas.length === 0 ? (
            <div class="card vazio" style={{ marginTop: '18px' }}>
              <span class="muted">{traduzir_tela('cal-nada')}</span>
            </div>
          ) : (
            <div class="cal">
              {dias.map((g) => (
                <Fragment key={g.data}>
                  {g.mes !== null && <div class="cal-mes">{g.mes}</div>}
                  <div class={distancia_em_dias_tela(g.data) <= 3 ? 'cal-dia perto' : 'cal-dia'}>
                    <div class="cal-data">
                      <b>{Number(g.data.slice(8))}</b>
                      <span>{semana.format(dia_local(g.data))}</span>
                    </div>
                    <div class="cal-itens">
                      {g.linhas.map((r, i) => (
                        <LinhaCobranca
                          key={i}
                          r={r}
                          s={assinatura_da_cobranca(p, r)}
                          frase_fim_do_teste="cal-fim-teste"
                          rodape={r.fim_do_teste && <FimDoTeste />}
                          onEditar={onEditar}
                        />
                      ))}
                    </div>
                  </div>
                </Fragment>
              ))}
            </div>
          )}
        </div>
      </div>
    </section>
  );
}

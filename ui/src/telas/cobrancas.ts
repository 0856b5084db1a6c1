// The upcoming charges as the summary and the calendar read them: by distance from today,
// summed per currency (never converted), and matched with their subscription.
import { dinheiro_tela, distancia_em_dias_tela } from '../formato';
import type { Assinatura, Centavos, Painel, ProximaCobranca } from '../tipos';

/** The first subscription of the dashboard with the charge's id, if it is still there. */
export function assinatura_da_cobranca(p: Painel, r: ProximaCobranca): Assinatura | undefined {
  return p.assinaturas.find((a) => a.id === r.id);
}

/** The charges at most `dias` days from today (today is 0), in the dashboard's order. */
export function cobrancas_ate(proximas: ProximaCobranca[], dias: number): ProximaCobranca[] {
  return proximas.filter((r) => distancia_em_dias_tela(r.data) <= dias);
}

export interface SomaMoeda {
  moeda: string;
  centavos: Centavos;
}

/** The sum of each currency, the currencies in the order they first occur. */
export function somas_por_moeda(linhas: { valor: Centavos; moeda: string }[]): SomaMoeda[] {
  const somas: SomaMoeda[] = [];
  for (const l of linhas) {
    const soma = somas.find((s) => s.moeda === l.moeda);
    if (soma) soma.centavos += l.valor;
    else somas.push({ moeda: l.moeda, centavos: l.valor });
  }
  return somas;
}

/** Amounts of several currencies side by side, each as money in its own currency. */
export function juntar_dinheiro(somas: SomaMoeda[]): string {
  return somas.map((s) => dinheiro_tela(s.centavos, s.moeda)).join(' + ');
}

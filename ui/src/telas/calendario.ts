// The calendar's day groups, month headings and window sums.
import { dia_local } from '../formato';
import type { Dia, ProximaCobranca } from '../tipos';

export interface DiaDeCobrancas {
  data: Dia;
  linhas: ProximaCobranca[];
  /** The month heading to show above this day, or null when it continues the previous month. */
  mes: string | null;
}

/**
 * The charges grouped by day, in the order each day first occurs, each group in the dashboard's
 * order; a month heading on the first group and wherever the month's text changes.
 */
export function dias_do_calendario(proximas: ProximaCobranca[], nome_do_mes: (d: Date) => string): DiaDeCobrancas[] {
  const grupos: DiaDeCobrancas[] = [];
  const por_dia = new Map<Dia, DiaDeCobrancas>();
  let ultimo_mes = '';
  for (const r of proximas) {
    let grupo = por_dia.get(r.data);
    if (!grupo) {
      const mes = nome_do_mes(dia_local(r.data));
      grupo = { data: r.data, linhas: [], mes: mes !== ultimo_mes ? mes : null };
      ultimo_mes = mes;
      por_dia.set(r.data, grupo);
      grupos.push(grupo);
    }
    grupo.linhas.push(r);
  }
  return grupos;
}

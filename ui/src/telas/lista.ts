// The list screen's filters and the order of its rows.
import { ativa_tela, mensal_equivalente_tela } from '../formato';
import type { Assinatura } from '../tipos';

export type Filtro = 'todas' | 'ativas' | 'teste' | 'canceladas';

export const filtros_lista: readonly Filtro[] = ['todas', 'ativas', 'teste', 'canceladas'];

export function no_filtro(a: Assinatura, f: Filtro): boolean {
  const tipo = a.situacao.tipo;
  if (f === 'ativas') return tipo === 'ativa';
  if (f === 'teste') return tipo === 'teste';
  if (f === 'canceladas') return tipo === 'cancelada' || tipo === 'pausada';
  return true;
}

/**
 * The rows of a filter: active ones first, then the largest monthly equivalent first, compared
 * as plain cents whatever the currency; ties keep the stored order (the sort is stable).
 */
export function linhas_lista(assinaturas: Assinatura[], f: Filtro): Assinatura[] {
  return assinaturas
    .filter((a) => no_filtro(a, f))
    .map((a) => ({ a, ativa: ativa_tela(a), mensal: mensal_equivalente_tela(a.valor, a.periodo) }))
    .sort((x, y) => Number(y.ativa) - Number(x.ativa) || y.mensal - x.mensal)
    .map((x) => x.a);
}

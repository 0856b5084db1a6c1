// Pure rules of the cancel screen: the order of its list, the selection, the letter kinds.

import type { Assinatura, Carta, TipoCarta } from '../tipos';
import { ativa_tela } from '../formato';
import enderecos from '../../../app/enderecos.json';

/** The letter kinds in the order the screen offers them. */
export const TIPOS_CARTA: readonly TipoCarta[] = ['cancelamento', 'estorno', 'contestacao'];

/** The national consumer-complaints portal, from the program's own settings, as it admits it. */
export const PORTAL_RECLAMACOES: string = enderecos.reclamacoes;
/** The portal button's label: its domain name, the same in every language. */
export const DOMINIO_PORTAL = new URL(PORTAL_RECLAMACOES).hostname.replace(/^www\./, '');

/** Charges the user may want back: after cancelling plus charged twice. */
function problemas(a: Assinatura): number {
  return a.apos_cancelamento.length + a.duplicadas.length;
}

/**
 * The screen's list: most problems first, then active ones, then by name in the page's
 * collation. The sort is stable, so full ties keep the dashboard's order.
 */
export function lista_cancelar_tela(assinaturas: readonly Assinatura[]): Assinatura[] {
  const colacao = new Intl.Collator();
  return [...assinaturas].sort(
    (a, b) =>
      problemas(b) - problemas(a) ||
      Number(ativa_tela(b)) - Number(ativa_tela(a)) ||
      colacao.compare(a.nome, b.nome),
  );
}

/** The selected subscription: the one with the id, else the first of the list. */
export function escolhida_tela(lista: readonly Assinatura[], sel: number | null | undefined): Assinatura | undefined {
  return lista.find((a) => a.id === sel) ?? lista[0];
}

/** The kind a letter starts with: a refund when something was charged wrongly. */
export function tipo_inicial_tela(a: Assinatura | undefined): TipoCarta {
  return a && problemas(a) > 0 ? 'estorno' : 'cancelamento';
}

/** What the copy button puts on the clipboard: the subject, an empty line, the body. */
export function texto_da_carta_tela(carta: Carta): string {
  return `${carta.assunto}\n\n${carta.texto}`;
}

/** The portal button shows only for subscriptions in Brazilian reais. */
export function mostra_portal_tela(a: Assinatura): boolean {
  return a.moeda === 'BRL';
}

/**
 * Where an arrow key moves inside a radio group of `total` options: the next or previous one,
 * wrapping around; Home and End go to the ends. Right means "previous" in a right-to-left page.
 * Any other key: null.
 */
export function proximo_no_grupo_tela(tecla: string, indice: number, total: number, rtl: boolean): number | null {
  if (total <= 0) return null;
  const passo: Record<string, number> = {
    ArrowDown: 1,
    ArrowUp: -1,
    ArrowRight: rtl ? -1 : 1,
    ArrowLeft: rtl ? 1 : -1,
  };
  if (tecla === 'Home') return 0;
  if (tecla === 'End') return total - 1;
  const p = passo[tecla];
  if (p === undefined) return null;
  return (((indice + p) % total) + total) % total;
}

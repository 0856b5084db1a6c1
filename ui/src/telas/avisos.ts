// The alerts screen's fixed tables: the advance-notice choices and the actions of each alert kind.
import type { TipoAviso } from '../tipos';

export const DIAS_DE_AVISO = [1, 2, 3, 5, 7, 10] as const;

/**
 * The choices the select offers. A stored value outside them (the program takes 1 to 30) is
 * offered too, in its place by size, so the select shows the value in force instead of a
 * choice the user never made, and every listed choice can still be picked.
 */
export function opcoes_de_dias(guardado: number): number[] {
  const opcoes: number[] = [...DIAS_DE_AVISO];
  if (!opcoes.includes(guardado)) opcoes.push(guardado);
  return opcoes.sort((a, b) => a - b);
}

export type AcaoAviso = 'estorno' | 'como-cancelar' | 'editar' | 'mudar-ativa';

const ACOES: Record<TipoAviso, readonly AcaoAviso[]> = {
  apos_cancelamento: ['estorno'],
  cobranca_em_dobro: ['estorno'],
  teste_acabando: ['como-cancelar', 'editar'],
  renovacao_anual: ['como-cancelar', 'editar'],
  aumento: ['como-cancelar', 'editar'],
  mesmo_servico: ['como-cancelar', 'editar'],
  teste_acabou: ['mudar-ativa'],
  cobranca: [],
  sobreposicao: [],
};

/** The action buttons under an alert of this kind, in their order; none for an unknown kind. */
export function acoes_do_aviso(tipo: TipoAviso): readonly AcaoAviso[] {
  return ACOES[tipo] ?? [];
}

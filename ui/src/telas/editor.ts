// The editor's record rules: the status with its day, the currency choices and the record sent
// with salvar.
import { hoje_tela } from '../comandos';
import { moedas_tela } from '../formato';
import type { Assinatura, Categoria, Centavos, Dia, Situacao } from '../tipos';

export const categorias_editor: readonly Categoria[] = [
  'video', 'musica', 'jogos', 'nuvem', 'software', 'seguranca', 'noticias', 'leitura', 'saude',
  'delivery', 'transporte', 'compras', 'educacao', 'relacionamento', 'lojas', 'banco', 'outros',
];

const CHAVES_DO_REGISTRO: readonly (keyof Assinatura)[] = [
  'id', 'nome', 'servico', 'categoria', 'valor', 'moeda', 'periodo', 'proxima', 'dia', 'situacao',
  'pagamento', 'responsavel', 'centro_de_custo', 'notas', 'chave', 'historico', 'apos_cancelamento',
  'duplicadas', 'vista_em', 'criada',
];

/** The day of the current status: a trial's end, a cancellation's day, otherwise today. */
export function dia_da_situacao(s: Situacao): Dia {
  if (s.tipo === 'teste') return s.termina;
  if (s.tipo === 'cancelada') return s.em;
  return hoje_tela();
}

/** A new status that starts from the day of the current one. */
export function trocar_situacao(atual: Situacao, tipo: Situacao['tipo']): Situacao {
  const d = dia_da_situacao(atual);
  if (tipo === 'teste') return { tipo, termina: d };
  if (tipo === 'cancelada') return { tipo, em: d };
  return { tipo };
}

/** The status with the day of its picker changed. */
export function mudar_dia_da_situacao(s: Situacao, dia: Dia): Situacao {
  if (s.tipo === 'teste') return { tipo: 'teste', termina: dia };
  if (s.tipo === 'cancelada') return { tipo: 'cancelada', em: dia };
  return s;
}

/** The currencies offered: the usual ones, then the record's own when it is none of them. */
export function moedas_do_editor(moeda: string): string[] {
  const lista: string[] = [...moedas_tela];
  if (!lista.includes(moeda)) lista.push(moeda);
  return lista;
}

/**
 * The billing day sent with the record. The next charge of a subscription billed on the 31st
 * falls on the 28th in February: an edit that leaves the next charge and the period as they were
 * keeps the stored day, or every later charge would be predicted early. Otherwise, and for a new
 * record, it is the day of the next charge (none for a weekly price).
 */
function dia_de_cobranca(copia: Assinatura, aberto: Assinatura): number | null {
  const mesma_cobranca = copia.proxima === aberto.proxima && copia.periodo === aberto.periodo;
  if (aberto.id !== 0 && mesma_cobranca) return aberto.dia;
  return copia.periodo === 'semanal' ? null : Number.parseInt(copia.proxima.slice(-2), 10);
}

/**
 * The record sent with salvar: the working copy with its keys in the record's order, the name
 * trimmed, the amount read from the field, and the billing day. Any other member the dashboard
 * carried goes back as it came. `aberto` is the record the editor was opened with.
 */
export function registro_para_salvar(copia: Assinatura, valor: Centavos, aberto: Assinatura): Assinatura {
  const registro = Object.fromEntries(CHAVES_DO_REGISTRO.map((k) => [k, copia[k]])) as unknown as Assinatura;
  return Object.assign(registro, copia, { nome: copia.nome.trim(), valor, dia: dia_de_cobranca(copia, aberto) });
}

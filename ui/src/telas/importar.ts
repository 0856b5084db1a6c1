// The import screen's choices, kept apart from the drawing so they can be checked on their own.
import type { Confianca, Encontrada, ResultadoImportacao } from '../tipos';

/** The candidates ticked to keep and those marked as not a subscription; never both at once. */
export interface Escolhas {
  guardar: ReadonlySet<string>;
  ignorar: ReadonlySet<string>;
}

export const sem_escolhas: Escolhas = { guardar: new Set(), ignorar: new Set() };

/** After an import: every candidate starts ticked except a single charge and a stopped series. */
export function escolhas_iniciais(novas: readonly Encontrada[]): Escolhas {
  const guardar = new Set(novas.filter((e) => e.confianca !== 'baixa' && !e.parou).map((e) => e.id));
  return { guardar, ignorar: new Set() };
}

function com(conjunto: ReadonlySet<string>, id: string): Set<string> {
  return new Set(conjunto).add(id);
}

function sem(conjunto: ReadonlySet<string>, id: string): Set<string> {
  const novo = new Set(conjunto);
  novo.delete(id);
  return novo;
}

/** A click on the row: untick a ticked one; otherwise tick it and drop its mark. */
export function alternar_guardar(e: Escolhas, id: string): Escolhas {
  if (e.guardar.has(id)) return { guardar: sem(e.guardar, id), ignorar: e.ignorar };
  return { guardar: com(e.guardar, id), ignorar: sem(e.ignorar, id) };
}

/** The "not a subscription" button: unmark a marked one; otherwise mark it and untick it. */
export function alternar_ignorar(e: Escolhas, id: string): Escolhas {
  if (e.ignorar.has(id)) return { guardar: e.guardar, ignorar: sem(e.ignorar, id) };
  return { guardar: sem(e.guardar, id), ignorar: com(e.ignorar, id) };
}

/** Tells the candidates a save did not name in either list. */
function nao_tratada(ids: readonly string[], ignorar: readonly string[]): (id: string) => boolean {
  const tratadas = new Set([...ids, ...ignorar]);
  return (id) => !tratadas.has(id);
}

/** The result once the sent candidates are handled: they leave the list, the others stay. */
export function sem_as_tratadas(
  r: ResultadoImportacao,
  ids: readonly string[],
  ignorar: readonly string[],
): ResultadoImportacao {
  const fica = nao_tratada(ids, ignorar);
  return { ...r, novas: r.novas.filter((e) => fica(e.id)) };
}

/** The ticks once the sent candidates are handled: theirs go, any made since the sending stay. */
export function escolhas_sem_as_tratadas(
  e: Escolhas,
  ids: readonly string[],
  ignorar: readonly string[],
): Escolhas {
  const fica = nao_tratada(ids, ignorar);
  const so_as_que_ficam = (conjunto: ReadonlySet<string>) => new Set([...conjunto].filter(fica));
  return { guardar: so_as_que_ficam(e.guardar), ignorar: so_as_que_ficam(e.ignorar) };
}

/**
 * Whether a failed save may have changed the list. A refused candidate fails the save only after
 * the ones before it were added, the marks recorded and every sent candidate let go; only a
 * failed write of the list leaves everything as it was.
 */
export function falha_mudou_a_lista(erro: unknown): boolean {
  return !(typeof erro === 'object' && erro !== null && (erro as { erro?: unknown }).erro === 'disco');
}

/** The file's name: what follows the last "\" or "/" of its path. */
export function nome_do_arquivo(caminho: string): string {
  return caminho.slice(Math.max(caminho.lastIndexOf('/'), caminho.lastIndexOf('\\')) + 1);
}

/** Chip tone and message of a candidate's confidence. */
export const chip_confianca: Record<Confianca, { classe: string; id: string }> = {
  alta: { classe: 'ok', id: 'conf-alta' },
  media: { classe: 'warn', id: 'conf-media' },
  baixa: { classe: 'neutral', id: 'conf-baixa' },
};

/**
 * A text from a statement or the list placed inside a message: isolated, so that a name in
 * another script neither reorders the sentence around it nor is reordered by it.
 */
export function isolar(texto: string): string {
  return `\u2068${texto}\u2069`;
}

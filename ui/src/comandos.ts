// The command wrappers through which every screen talks to the program.
import {
  abrir_arquivos_concha,
  invocar_concha,
  janela_concha,
  ouvir_arquivos_concha,
} from './concha';
import { traduzir_tela } from './idioma';
import type {
  AcaoJanela,
  Assinatura,
  Carta,
  DadosCarta,
  Idioma,
  Painel,
  ResultadoImportacao,
  Sobre,
  TipoCarta,
} from './tipos';

/** Sends one command; rejects with the error value exactly as it came. */
export function invocar<T = unknown>(comando: string, argumentos: Record<string, unknown> = {}): Promise<T> {
  return invocar_concha(comando, argumentos) as Promise<T>;
}

function dois(n: number): string {
  return String(n).padStart(2, '0');
}

/** Today on the computer's local calendar, as YYYY-MM-DD. */
export function hoje_tela(): string {
  const agora = new Date();
  return `${String(agora.getFullYear()).padStart(4, '0')}-${dois(agora.getMonth() + 1)}-${dois(agora.getDate())}`;
}

/** A command that carries today's date, taken at the moment of the call. */
function datado<T>(comando: string, argumentos: Record<string, unknown> = {}): Promise<T> {
  return invocar<T>(comando, { ...argumentos, hoje: hoje_tela() });
}

export const comandos = {
  sobre: () => invocar<Sobre>('sobre'),
  definir_idioma: (codigo: Idioma) => invocar<unknown>('definir_idioma', { codigo }),
  ver: () => datado<Painel>('ver'),
  salvar: (assinatura: Assinatura) => datado<Painel>('salvar', { assinatura }),
  remover: (id: number) => datado<Painel>('remover', { id }),
  importar: (caminhos: string[], moeda: string) => datado<ResultadoImportacao>('importar', { caminhos, moeda }),
  guardar_encontradas: (ids: string[], ignorar: string[]) =>
    datado<Painel>('guardar_encontradas', { ids, ignorar }),
  marcar_cancelada: (id: number, em: string) => datado<Painel>('marcar_cancelada', { id, em }),
  avisar_dias: (dias: number) => datado<Painel>('avisar_dias', { dias }),
  aviso_ao_ligar: (ligar: boolean) => invocar<boolean>('aviso_ao_ligar', { ligar }),
  carta: (id: number, tipo: TipoCarta, idioma: string, dados: DadosCarta) =>
    datado<Carta>('carta', { id, tipo, idioma, dados }),
  abrir_link: (url: string) => invocar<unknown>('abrir_link', { url }),
  gerar_relatorio: (empresa: string | null, feitoPor: string | null) =>
    datado<string>('gerar_relatorio', { empresa, feitoPor }),
  gerar_planilha: () => datado<string>('gerar_planilha'),
  abrir_relatorios: () => invocar<unknown>('abrir_relatorios'),
};

function objeto(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null;
}

/** JSON that survives cycles and big integers, so an odd value still shows what it holds. */
function json_seguro(v: unknown): string | undefined {
  const vistos = new WeakSet<object>();
  return JSON.stringify(v, (_chave, valor: unknown) => {
    if (typeof valor === 'bigint') return valor.toString();
    if (typeof valor === 'object' && valor !== null) {
      if (vistos.has(valor)) return '…';
      vistos.add(valor);
    }
    return valor;
  });
}

function como_texto(v: unknown): string {
  if (typeof v === 'string') return v;
  if (v instanceof Error) return v.message;
  return json_seguro(v) ?? String(v);
}

/** The text shown for a failed command. */
export function texto_do_erro(erro: unknown): string {
  if (objeto(erro)) {
    if (erro.erro === 'nao_achada') return traduzir_tela('erro-tela-nao-achada');
    if (erro.erro === 'invalida' && typeof erro.motivo === 'string') return erro.motivo;
    if (erro.erro === 'disco' && typeof erro.mensagem === 'string')
      return traduzir_tela('erro-tela-disco', { erro: erro.mensagem });
  }
  return como_texto(erro);
}

/** The native open-file dialog for statements; an empty list when cancelled. */
export async function escolher_extratos(): Promise<string[]> {
  const escolhidos = await abrir_arquivos_concha({
    titulo: traduzir_tela('dlg-extratos'),
    filtros: [
      { nome: traduzir_tela('dlg-filtro-extratos'), extensoes: ['ofx', 'qfx', 'csv', 'txt'] },
      { nome: traduzir_tela('dlg-filtro-todos'), extensoes: ['*'] },
    ],
  });
  if (escolhidos == null) return [];
  return Array.isArray(escolhidos) ? escolhidos : [escolhidos];
}

/** Listens to files dragged over the window; completes with the function that stops it. */
export function ouvir_arrastar(
  ao_soltar: (caminhos: string[]) => void,
  ao_pairar: (pairando: boolean) => void,
): Promise<() => void> {
  return ouvir_arquivos_concha((evento) => {
    if (evento.tipo === 'entrar' || evento.tipo === 'mover') {
      ao_pairar(true);
    } else if (evento.tipo === 'soltar') {
      ao_pairar(false);
      ao_soltar(evento.caminhos ?? []);
    } else {
      // Leaving, or any kind this page does not know, ends the hover.
      ao_pairar(false);
    }
  });
}

/** Minimise, toggle maximise or close the window; nothing waits and a failure shows nothing. */
export function controlar_janela(acao: AcaoJanela | string): void {
  const operacao = acao === 'minimizar' ? 'minimizar' : acao === 'maximizar' ? 'alternar_maximizar' : 'fechar';
  janela_concha(operacao).catch(() => {});
}

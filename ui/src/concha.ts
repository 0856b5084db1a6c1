// The only module that touches the object the shell injects into the page.

export interface FiltroArquivos {
  nome: string;
  extensoes: string[];
}

export interface PedidoArquivos {
  titulo: string;
  filtros: FiltroArquivos[];
}

export type TipoArrasto = 'entrar' | 'mover' | 'soltar' | 'sair';

export interface EventoArrasto {
  tipo: TipoArrasto;
  caminhos?: string[];
  x?: number;
  y?: number;
}

export interface JanelaConcha {
  minimizar(): unknown;
  alternar_maximizar(): unknown;
  fechar(): unknown;
  arrastar(): unknown;
}

export interface Concha {
  invocar(comando: string, argumentos: Record<string, unknown>): Promise<unknown>;
  abrir_arquivos(pedido: PedidoArquivos): Promise<string[] | string | null>;
  ouvir_arquivos(ouvinte: (evento: EventoArrasto) => void): Promise<() => void>;
  janela: JanelaConcha;
}

declare global {
  interface Window {
    __LUMORA__?: Concha;
  }
}

const SEM_CONCHA = 'Lumora Subscriptions: the program window is not available';

function concha(): Concha {
  const c = typeof window === 'undefined' ? undefined : window.__LUMORA__;
  if (!c) throw SEM_CONCHA;
  return c;
}

/** Runs `acao` with the shell; a missing shell or a throw becomes a rejected promise. */
function com_concha<T>(acao: (c: Concha) => T | Promise<T>): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    try {
      Promise.resolve(acao(concha())).then(resolve, reject);
    } catch (erro) {
      reject(erro);
    }
  });
}

export function invocar_concha(comando: string, argumentos: Record<string, unknown>): Promise<unknown> {
  return com_concha((c) => c.invocar(comando, argumentos));
}

export function abrir_arquivos_concha(pedido: PedidoArquivos): Promise<string[] | string | null> {
  return com_concha((c) => c.abrir_arquivos(pedido));
}

export function ouvir_arquivos_concha(ouvinte: (evento: EventoArrasto) => void): Promise<() => void> {
  return com_concha((c) => c.ouvir_arquivos(ouvinte));
}

export function janela_concha(operacao: keyof JanelaConcha): Promise<unknown> {
  return com_concha((c) => c.janela[operacao]());
}

// The stand-in for the object the shell injects into the page: runs in the page before any of
// its scripts, frozen, and reaches the test through the bindings named here.

export const LIGACOES = {
  invocar: '__lumora_teste_invocar',
  abrir: '__lumora_teste_abrir',
  janela: '__lumora_teste_janela',
  violacao: '__lumora_teste_violacao',
  arrasto: '__lumora_teste_arrasto',
  na_pagina: '__lumora_teste_na_pagina',
} as const;

/** The source of the init script; the names come in as its argument. */
export function concha_falsa(nomes: typeof LIGACOES): void {
  const w = window as unknown as Record<string, (...a: unknown[]) => Promise<unknown>>;
  const ouvintes = new Set<(evento: unknown) => void>();
  const janela = (operacao: string) => () => w[nomes.janela]!(operacao);
  const concha = Object.freeze({
    invocar: (comando: string, argumentos: unknown) =>
      w[nomes.invocar]!(comando, argumentos).then((r) => {
        const resposta = r as { ok: boolean; v?: unknown; e?: unknown };
        if (!resposta.ok) throw resposta.e;
        const na_pagina = (window as unknown as Record<string, (c: string, v: unknown) => unknown>)[nomes.na_pagina];
        return na_pagina ? na_pagina(comando, resposta.v) : resposta.v;
      }),
    abrir_arquivos: (pedido: unknown) => w[nomes.abrir]!(pedido),
    ouvir_arquivos: (ouvinte: (evento: unknown) => void) => {
      ouvintes.add(ouvinte);
      return Promise.resolve(() => {
        ouvintes.delete(ouvinte);
      });
    },
    janela: Object.freeze({
      minimizar: janela('minimizar'),
      alternar_maximizar: janela('alternar_maximizar'),
      fechar: janela('fechar'),
      arrastar: janela('arrastar'),
    }),
  });
  Object.defineProperty(window, '__LUMORA__', { value: concha, writable: false, configurable: false });
  // Lets the test fire file drag-and-drop events as the shell would.
  Object.defineProperty(window, nomes.arrasto, {
    value: (evento: unknown) => {
      for (const o of [...ouvintes]) o(evento);
      return ouvintes.size;
    },
  });

  // The shell's drag regions: a primary press on the marked element itself moves the window,
  // a double press toggles maximise.
  const marcado = (e: MouseEvent) =>
    e.button === 0 && e.target instanceof Element && e.target.hasAttribute('data-lumora-drag-region');
  window.addEventListener('mousedown', (e) => {
    if (marcado(e) && e.detail === 1) void w[nomes.janela]!('arrastar');
  });
  window.addEventListener('dblclick', (e) => {
    if (marcado(e)) void w[nomes.janela]!('alternar_maximizar');
  });

  document.addEventListener('securitypolicyviolation', (e) => {
    void w[nomes.violacao]!(`${e.violatedDirective} ${e.blockedURI}`);
  });
}

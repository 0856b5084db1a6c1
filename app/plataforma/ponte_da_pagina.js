// The page's way into the program, injected into the top frame before any script of the page:
// window.__LUMORA__ (frozen) and the behaviour of the elements marked data-lumora-drag-region.
// Every call is one message to the shell, answered with {"ok":true,"v":...} or {"ok":false,"e":...}.
(() => {
  'use strict';
  if (window.top !== window || Object.prototype.hasOwnProperty.call(window, '__LUMORA__')) return;
  const canal = window.webkit.messageHandlers.lumora;
  const paraTexto = JSON.stringify;
  const deTexto = JSON.parse;

  const pedir = (mensagem) =>
    canal.postMessage(paraTexto(mensagem)).then((texto) => {
      const resposta = deTexto(texto);
      if (resposta.ok) return resposta.v;
      throw resposta.e;
    });

  // Files dragged over the window: the shell hands each event to every listener.
  const ouvintes = new Set();
  const entregar = (evento) => {
    for (const registro of [...ouvintes]) {
      try {
        registro.ouvinte(evento);
      } catch (erro) {
        queueMicrotask(() => {
          throw erro;
        });
      }
    }
  };

  const operacao = (acao) => () => pedir({ op: 'janela.' + acao });
  const janela = Object.freeze({
    minimizar: operacao('minimizar'),
    alternar_maximizar: operacao('alternar_maximizar'),
    fechar: operacao('fechar'),
    arrastar: operacao('arrastar'),
  });

  const lumora = Object.freeze({
    invocar: (comando, argumentos) =>
      pedir({ op: 'invocar', comando: String(comando), argumentos: argumentos === undefined ? {} : argumentos }),
    abrir_arquivos: (opcoes) => pedir({ op: 'abrir_arquivos', opcoes: opcoes === undefined ? {} : opcoes }),
    ouvir_arquivos: (ouvinte) => {
      if (typeof ouvinte !== 'function') return Promise.reject('ouvir_arquivos needs a function');
      const registro = { ouvinte };
      ouvintes.add(registro);
      return Promise.resolve(() => {
        ouvintes.delete(registro);
      });
    },
    janela,
    [Symbol.for('lumora.arquivos')]: entregar,
  });
  Object.defineProperty(window, '__LUMORA__', { value: lumora, enumerable: false, writable: false, configurable: false });

  // A primary press directly on a marked element moves the window; a double press toggles maximise.
  window.addEventListener('mousedown', (evento) => {
    const alvo = evento.target;
    if (evento.button !== 0 || !(alvo instanceof Element) || !alvo.hasAttribute('data-lumora-drag-region')) return;
    evento.preventDefault();
    if (evento.detail === 2) janela.alternar_maximizar();
    else if (evento.detail === 1) janela.arrastar();
  });
})();

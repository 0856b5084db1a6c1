// A static server for the built page on a loopback port, with the page's security policy.
import { createServer, type Server } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

export const POLITICA =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

const TIPOS: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.json': 'application/json',
};

export interface Servidor {
  url: string;
  fechar(): Promise<void>;
}

/** Serves `pasta` on 127.0.0.1 at a free port; only files inside it, GET and HEAD only. */
export async function servir(pasta: string): Promise<Servidor> {
  const raiz = path.resolve(pasta);
  const servidor: Server = createServer(async (pedido, resposta) => {
    const caminho = decodeURIComponent(new URL(pedido.url ?? '/', 'http://x').pathname);
    // Chromium asks for it on its own; the page never does.
    if (caminho === '/favicon.ico') {
      resposta.writeHead(204).end();
      return;
    }
    const arquivo = path.resolve(raiz, '.' + (caminho === '/' ? '/index.html' : caminho));
    if ((pedido.method !== 'GET' && pedido.method !== 'HEAD') || !arquivo.startsWith(raiz + path.sep)) {
      resposta.writeHead(404).end();
      return;
    }
    try {
      const corpo = await readFile(arquivo);
      const extensao = path.extname(arquivo);
      const cabecalhos: Record<string, string> = {
        'content-type': TIPOS[extensao] ?? 'application/octet-stream',
        'cache-control': 'no-store',
      };
      if (extensao === '.html') cabecalhos['content-security-policy'] = POLITICA;
      resposta.writeHead(200, cabecalhos).end(pedido.method === 'HEAD' ? undefined : corpo);
    } catch {
      resposta.writeHead(404).end();
    }
  });
  await new Promise<void>((resolve) => servidor.listen(0, '127.0.0.1', resolve));
  const endereco = servidor.address();
  const porta = typeof endereco === 'object' && endereco ? endereco.port : 0;
  return {
    url: `http://127.0.0.1:${porta}/`,
    fechar: () =>
      new Promise<void>((resolve) => {
        servidor.closeAllConnections();
        servidor.close(() => resolve());
      }),
  };
}

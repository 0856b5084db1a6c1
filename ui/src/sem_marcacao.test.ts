import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';

// Text from the program, a statement or the user reaches the page only as text: no part of the
// page may hand a string to the browser's markup parser.
const PASTA = path.dirname(fileURLToPath(import.meta.url));
const PERIGOSOS = /dangerouslySetInnerHTML|\.innerHTML\s*=|\.outerHTML\s*=|insertAdjacentHTML|document\.write|new DOMParser|createContextualFragment/;

function fontes(pasta: string): string[] {
  return readdirSync(pasta, { withFileTypes: true }).flatMap((e) => {
    const caminho = path.join(pasta, e.name);
    if (e.isDirectory()) return fontes(caminho);
    return /\.tsx?$/.test(e.name) && !/\.test\.tsx?$/.test(e.name) ? [caminho] : [];
  });
}

test('no source of the page parses a string as markup', () => {
  const achados = fontes(PASTA).filter((f) => PERIGOSOS.test(readFileSync(f, 'utf8')));
  expect(achados.map((f) => path.relative(PASTA, f))).toEqual([]);
});

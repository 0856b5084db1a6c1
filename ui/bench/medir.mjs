// Page benchmark: brotli size of the main script and the style sheet, and the time from
// navigation to a drawn stage with a list of 500 subscriptions in headless Chromium.
//
//   node bench/medir.mjs            builds the page into a temporary folder first
//   LUMORA_DIST=dist node bench/medir.mjs   measures an existing build
import { readFile } from 'node:fs/promises';
import { cpus, loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { build, runnerImport } from 'vite';

const UI = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const LIMITE_SCRIPT = 120 * 1024;
const RODADAS = 10;
// The real clock: a fixed page clock would wrap the date formatters and cost time of its own.
const agora = new Date();
const HOJE = [agora.getFullYear(), agora.getMonth() + 1, agora.getDate()].map((n) => String(n).padStart(2, '0')).join('-');

async function pasta_da_pagina() {
  if (process.env.LUMORA_DIST) return path.resolve(UI, process.env.LUMORA_DIST);
  const pasta = path.join(tmpdir(), 'lumora-bench-dist');
  await build({ root: UI, logLevel: 'warn', build: { outDir: pasta, emptyOutDir: true } });
  process.env.LUMORA_DIST = pasta;
  return pasta;
}

function brotli(bytes) {
  return brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }).length;
}

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

async function tamanhos(pasta) {
  const html = await readFile(path.join(pasta, 'index.html'), 'utf8');
  const script = /<script[^>]*src="\.?\/?([^"]+\.js)"/.exec(html)?.[1];
  const estilo = /<link[^>]*rel="stylesheet"[^>]*href="\.?\/?([^"]+\.css)"/.exec(html)?.[1];
  const linhas = [];
  for (const [nome, arquivo] of [['main script', script], ['style sheet', estilo]]) {
    if (!arquivo) throw new Error(`index.html names no ${nome}`);
    const bytes = await readFile(path.join(pasta, arquivo));
    linhas.push({ nome, arquivo, plano: bytes.length, brotli: brotli(bytes) });
  }
  return linhas;
}

/** Milliseconds from navigation start to the first frame drawn with a screen in the stage. */
function marcar_desenho() {
  new MutationObserver((_m, observador) => {
    if (!document.querySelector('.stage .screen')) return;
    observador.disconnect();
    requestAnimationFrame(() => {
      window.__lumora_desenhado = performance.now();
    });
  }).observe(document, { childList: true, subtree: true });
}

async function tempos() {
  const apoio = await runnerImport(path.join(UI, 'testes/navegador/apoio/index.ts'), { root: UI, logLevel: 'warn' });
  const { abrir_pagina, fechar_navegador, lista_grande } = apoio.module;
  const carteira = lista_grande(HOJE, 500);
  const medidas = [];
  const trabalho = [];
  try {
    for (let i = 0; i < RODADAS; i++) {
      let cdp;
      const s = await abrir_pagina({
        carteira,
        esperar: false,
        preparar: async (page) => {
          await page.addInitScript(marcar_desenho);
          cdp = await page.context().newCDPSession(page);
          await cdp.send('Performance.enable');
        },
      });
      try {
        await s.page.waitForFunction(() => window.__lumora_desenhado !== undefined, null, { timeout: 60_000 });
        medidas.push(await s.page.evaluate(() => window.__lumora_desenhado));
        // Main-thread busy time so far: what the page itself costs, whatever else the machine runs.
        const { metrics } = await cdp.send('Performance.getMetrics');
        trabalho.push(1000 * metrics.find((m) => m.name === 'TaskDuration').value);
        if (s.erros.length > 0) throw new Error(`page errors: ${s.erros.join('; ')}`);
      } finally {
        await s.fechar();
      }
    }
  } finally {
    await fechar_navegador();
  }
  return { medidas, trabalho };
}

function mediana(valores) {
  const v = [...valores].sort((a, b) => a - b);
  const meio = Math.floor(v.length / 2);
  return v.length % 2 ? v[meio] : (v[meio - 1] + v[meio]) / 2;
}

const pasta = await pasta_da_pagina();
const arquivos = await tamanhos(pasta);
for (const a of arquivos) console.log(`${a.nome}: ${a.arquivo} ${kb(a.plano)} plain, ${kb(a.brotli)} brotli (${a.brotli} bytes)`);
const { medidas, trabalho } = await tempos();
const lista = (v) => v.map((m) => m.toFixed(0)).join(' ');
console.log(`navigation to drawn stage, 500 subscriptions, ${RODADAS} runs: median ${mediana(medidas).toFixed(0)} ms`);
console.log(`  runs (ms): ${lista(medidas)}`);
console.log(`  main-thread busy time until then: median ${mediana(trabalho).toFixed(0)} ms (${lista(trabalho)})`);
console.log(`  machine load average while measuring: ${loadavg()[0].toFixed(1)} on ${cpus().length} processors`);
const script = arquivos[0];
if (script.brotli > LIMITE_SCRIPT) {
  console.error(`main script is ${kb(script.brotli)} brotli, above the limit of ${kb(LIMITE_SCRIPT)}`);
  process.exitCode = 1;
}

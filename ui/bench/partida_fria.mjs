// Cold-start benchmark of the real window: starts the test build of the program (the one WebKit's
// WebDriver may drive) N times on a virtual display of its own, each time with fresh profile
// folders and the sample list, and reads the page's own paint and navigation timing.
//
//   node bench/partida_fria.mjs [starts] [build folder]      (defaults: 10, ../build)
//
// Figures per start, in milliseconds: spawn→nav is the program's spawn to the page's navigation
// start; fcp (WebKit's first contentful paint), responseEnd (the page's markup received), DCL end
// and load end count from navigation start. It prints the median of each column. Other work on
// the machine moves every figure: compare builds in runs made one after the other.
import { spawn } from 'node:child_process';
import { chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const VEZES = Number(process.argv[2] ?? 10);
const BUILD = path.resolve(process.argv[3] ?? path.join(RAIZ, 'build'));
const PROGRAMA = path.join(BUILD, 'app/lumora-subscriptions-teste');
const LISTA = path.join(RAIZ, 'docs/carteira-exemplo.json');

const esperar = (ms) => new Promise((fim) => setTimeout(fim, ms));
const processos = [];

function iniciar(comando, argumentos, ambiente, stdio = 'ignore') {
  const p = spawn(comando, argumentos, { env: ambiente, stdio });
  processos.push(p);
  return p;
}

function parar(p) {
  if (p.exitCode === null && p.signalCode === null) p.kill('SIGTERM');
  return new Promise((fim) => (p.exitCode !== null || p.signalCode !== null ? fim() : p.once('exit', fim)));
}

// The first line a process writes on its standard output (a display number, a bus address).
function primeira_linha(p) {
  return new Promise((fim, falha) => {
    let texto = '';
    p.stdout.on('data', (pedaco) => {
      texto += pedaco;
      if (texto.includes('\n')) fim(texto.split('\n')[0].trim());
    });
    p.once('exit', () => falha(new Error('process ended before writing a line')));
  });
}

function porta_livre() {
  return new Promise((fim) => {
    const s = createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => fim(port));
    });
  });
}

async function pedir(porta, metodo, caminho, corpo) {
  const r = await fetch(`http://127.0.0.1:${porta}${caminho}`, {
    method: metodo,
    headers: { 'content-type': 'application/json' },
    body: corpo === undefined ? undefined : JSON.stringify(corpo),
  });
  return (await r.json()).value;
}

// Read once the stage has drawn the list and the first contentful paint is recorded.
const LEITURA = `
  const nav = performance.getEntriesByType('navigation')[0];
  const pintura = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
  if (!nav || !pintura['first-contentful-paint'] || !document.querySelector('.stage .screen')) return null;
  return { origem: performance.timeOrigin, pintura,
           nav: { resposta: nav.responseEnd, dcl: nav.domContentLoadedEventEnd, carga: nav.loadEventEnd } };`;

async function uma_partida(porta, ambiente_base, pasta) {
  const casa = mkdtempSync(path.join(pasta, 'partida-'));
  const marca = path.join(casa, 'lancado');
  const ambiente = {
    ...ambiente_base,
    LUMORA_BENCH_MARCA: marca,
    LUMORA_BENCH_PROGRAMA: PROGRAMA,
    HOME: path.join(casa, 'home'),
    XDG_CONFIG_HOME: path.join(casa, 'config'),
    XDG_DATA_HOME: path.join(casa, 'dados'),
    XDG_CACHE_HOME: path.join(casa, 'cache'),
  };
  const pasta_da_lista = path.join(ambiente.XDG_CONFIG_HOME, 'Lumora System/Lumora Subscriptions');
  mkdirSync(pasta_da_lista, { recursive: true });
  copyFileSync(LISTA, path.join(pasta_da_lista, 'carteira.json'));
  // The driver spawns this wrapper, which notes the wall-clock time and becomes the program.
  const envoltorio = path.join(casa, 'programa.sh');
  writeFileSync(envoltorio, '#!/bin/sh\ndate +%s%N > "$LUMORA_BENCH_MARCA"\nexec "$LUMORA_BENCH_PROGRAMA" "$@"\n');
  chmodSync(envoltorio, 0o755);

  const driver = iniciar('WebKitWebDriver', [`--port=${porta}`], ambiente);
  try {
    for (let i = 0; i < 100; i++) {
      const pronto = await pedir(porta, 'GET', '/status').catch(() => null);
      if (pronto?.ready) break;
      await esperar(50);
    }
    const sessao = await pedir(porta, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: envoltorio, args: [] } } },
    });
    const id = sessao?.sessionId;
    if (!id) throw new Error(`no WebDriver session: ${JSON.stringify(sessao)}`);
    let leitura = null;
    for (let i = 0; i < 200 && !leitura; i++) {
      leitura = await pedir(porta, 'POST', `/session/${id}/execute/sync`, { script: LEITURA, args: [] });
      if (!leitura) await esperar(50);
    }
    await pedir(porta, 'DELETE', `/session/${id}`);
    if (!leitura) throw new Error('the page never drew its stage');
    const lancado = Number(BigInt(readFileSync(marca, 'utf8').trim()) / 1000n) / 1000;
    return {
      'spawn→nav': leitura.origem - lancado,
      fcp: leitura.pintura['first-contentful-paint'],
      responseEnd: leitura.nav.resposta,
      'DCL end': leitura.nav.dcl,
      'load end': leitura.nav.carga,
    };
  } finally {
    await parar(driver);
    rmSync(casa, { recursive: true, force: true });
  }
}

function mediana(valores) {
  const v = valores.filter(Number.isFinite).sort((a, b) => a - b);
  if (v.length === 0) return NaN;
  const m = v.length >> 1;
  return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

async function principal() {
  if (!existsSync(PROGRAMA)) throw new Error(`${PROGRAMA} not found: build the target lumora-subscriptions-teste first`);
  const pasta = mkdtempSync(path.join(tmpdir(), 'lumora-partida-'));
  const corrida = path.join(pasta, 'run');
  mkdirSync(corrida, { mode: 0o700 });
  const ambiente = {
    PATH: process.env.PATH,
    XDG_RUNTIME_DIR: corrida,
    NO_AT_BRIDGE: '1',
    LUMORA_SUBSCRIPTIONS_IDIOMA: 'pt-BR',
    // Without a GPU the web view's default renderer leaves Xvfb's copy of the window stale.
    WEBKIT_DISABLE_DMABUF_RENDERER: '1',
  };
  try {
    const tela = iniciar('Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], ambiente, [
      'ignore',
      'pipe',
      'ignore',
    ]);
    ambiente.DISPLAY = `:${await primeira_linha(tela)}`;
    const barramento = iniciar('dbus-daemon', ['--session', '--nofork', '--nopidfile', '--print-address=1'], ambiente, [
      'ignore',
      'pipe',
      'ignore',
    ]);
    ambiente.DBUS_SESSION_BUS_ADDRESS = await primeira_linha(barramento);

    const colunas = ['spawn→nav', 'fcp', 'responseEnd', 'DCL end', 'load end'];
    const linha = (rotulo, valores) =>
      console.log(rotulo.padEnd(8) + valores.map((v) => (Number.isFinite(v) ? v.toFixed(0) : '-').padStart(15)).join(''));
    const carga = loadavg().map((n) => n.toFixed(1)).join(' ');
    console.log(`${PROGRAMA}, ${VEZES} starts, load average ${carga}; ms`);
    console.log(''.padEnd(8) + colunas.map((c) => c.padStart(15)).join(''));
    const todas = [];
    for (let i = 1; i <= VEZES; i++) {
      const figuras = await uma_partida(await porta_livre(), ambiente, pasta);
      todas.push(figuras);
      linha(`#${i}`, colunas.map((c) => figuras[c]));
    }
    linha('median', colunas.map((c) => mediana(todas.map((f) => f[c]))));
  } finally {
    for (const p of processos.reverse()) await parar(p);
    rmSync(pasta, { recursive: true, force: true });
  }
}

await principal();

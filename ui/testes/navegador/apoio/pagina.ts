// Opens the built page in headless Chromium with a stand-in shell over the real command driver.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { afterAll, expect } from 'vitest';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { concha_falsa, LIGACOES } from './concha_falsa';
import { iniciar_programa, PASTA_UI, type Programa, type Resposta } from './programa';
import { servir, type Servidor } from './servidor';

export const PASTA_DIST = path.resolve(PASTA_UI, process.env.LUMORA_DIST ?? 'dist');
export const PASTA_FOTOS = '/tmp/fotos';

export interface Chamada {
  comando: string;
  argumentos: Record<string, unknown>;
  /** Filled once answered. */
  resposta?: Resposta;
}

export interface Falha {
  comando: string;
  /** The error value the command rejects with, exactly as given. */
  erro: unknown;
  /** How many calls fail; every one when not given. */
  vezes?: number;
}

/** Rewrites a command's answer before the page sees it (e.g. a `sobre` opened by the alert). */
export type Troca = (resposta: Resposta, argumentos: Record<string, unknown>) => Resposta;

export interface OpcoesPagina {
  /** Stored language choice (localStorage `idioma`). */
  idioma?: string;
  /** Stored theme (localStorage `tema`). */
  tema?: string;
  /** The system's colour scheme; light when not given. */
  esquema?: 'light' | 'dark';
  /** The browser's language (navigator.language); pt-BR when not given. */
  lingua?: string;
  /** The time zone of the page, e.g. America/Sao_Paulo. */
  fuso?: string;
  /** A list file (object, or raw text) written into the data folder before start. */
  carteira?: unknown;
  /** Fixes the page's clock to this day, so every dated command sends it. */
  hoje?: string;
  tamanho?: { width: number; height: number };
  /** Commands made to fail before they reach the program. */
  falhas?: Falha[];
  /** Answers rewritten per command. */
  respostas?: Record<string, Troca>;
  /** Milliseconds to hold a command's reply back. */
  atrasos?: Record<string, number>;
  /** Wait for the start `ver` to be answered and drawn (default true). */
  esperar?: boolean;
  /**
   * Wait for the page's load event before going on (default true); false goes on once the page
   * has started loading, for a test that keeps one of its requests unanswered.
   */
  esperar_carga?: boolean;
  /**
   * Rewrites a command's answer inside the page, where it can carry what JSON cannot (e.g. a
   * getter). It runs in the page, so it may use nothing from the test's scope.
   */
  na_pagina?: (comando: string, valor: unknown) => unknown;
  /** Runs before the first navigation (e.g. to add an init script of the test's own). */
  preparar?: (page: Page) => Promise<void>;
}

export interface Sessao {
  page: Page;
  contexto: BrowserContext;
  /** The program's data folder. */
  pasta: string;
  /** Every command the page sent, in order. */
  chamadas: Chamada[];
  /** Sends and answers in the order they happened: "→ver", "←ver". */
  eventos: string[];
  /** Window operations called through the shell, in order. */
  janela: string[];
  /** Open-file dialogs the page asked for. */
  dialogos: unknown[];
  /** Console errors, page errors and policy violations. */
  erros: string[];
  /** Every console message as "type: text". */
  console: string[];
  /** Queues the answer of the next open-file dialog (a list of paths, one path, or null). */
  dialogo_responde(resposta: string[] | string | null): void;
  /** Fires one drag-and-drop event; resolves with the number of listeners reached. */
  arrastar(tipo: 'entrar' | 'mover' | 'soltar' | 'sair', caminhos?: string[]): Promise<number>;
  /** Enter, move and drop of these paths. */
  soltar(caminhos: string[]): Promise<void>;
  /** Makes a command fail from now on (`vezes` times, or always). */
  falhar(comando: string, erro: unknown, vezes?: number): void;
  /** Rewrites a command's answers from now on; null stops it. */
  trocar_resposta(comando: string, troca: Troca | null): void;
  /**
   * Holds the next call of a command once the program has answered it: the page gets the reply
   * only when the returned function is called.
   */
  segurar(comando: string): () => void;
  /** Names of the commands sent, in order. */
  nomes(): string[];
  /** Resolves when the command has been answered `n` times in all (1 by default). */
  respondido(comando: string, n?: number): Promise<Chamada>;
  /** Waits for the start `ver` (or the next one) to be answered, then for a drawn frame. */
  pronto(n?: number): Promise<void>;
  recarregar(): Promise<void>;
  /** Screenshot to /tmp/fotos/<nome>.png (nome may hold a sub-folder); returns the path. */
  foto(nome: string): Promise<string>;
  fechar(): Promise<void>;
}

/**
 * `expect.poll` with room for a busy machine: `await ate(() => loc.count()).toBe(1)`.
 * The default second of `expect.poll` is too short when many browsers run at once.
 */
export function ate<T>(valor: () => T | Promise<T>, prazo = 15_000) {
  return expect.poll(valor, { timeout: prazo, interval: 50 });
}

let navegador: Promise<Browser> | null = null;

const ARGUMENTOS_CHROMIUM = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/** One headless Chromium per test file, each page in a context of its own (fresh storage). */
export function abrir_navegador(): Promise<Browser> {
  navegador ??= chromium.launch({
    executablePath: process.env.LUMORA_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ARGUMENTOS_CHROMIUM,
  });
  return navegador;
}

export async function fechar_navegador(): Promise<void> {
  const n = navegador;
  navegador = null;
  if (n) await (await n).close();
}

try {
  afterAll(fechar_navegador);
} catch {
  // Loaded outside a test run (the benchmark closes the browser itself).
}

/** Noon UTC of the day: the same calendar day in every time zone from -11 to +11 hours. */
function instante_do_dia(dia: string): number {
  const [a, m, d] = dia.split('-').map(Number);
  return Date.UTC(a!, m! - 1, d!, 12);
}

function quadro_desenhado(page: Page): Promise<unknown> {
  return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

export async function abrir_pagina(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  const [servidor, programa, browser]: [Servidor, Programa, Browser] = await Promise.all([
    servir(PASTA_DIST),
    iniciar_programa(opcoes.carteira),
    abrir_navegador(),
  ]);
  const contexto = await browser.newContext({
    locale: opcoes.lingua ?? 'pt-BR',
    timezoneId: opcoes.fuso,
    colorScheme: opcoes.esquema ?? 'light',
    viewport: opcoes.tamanho ?? { width: 1280, height: 800 },
  });
  const page = await contexto.newPage();

  const chamadas: Chamada[] = [];
  const eventos: string[] = [];
  const trocas: Record<string, Troca> = { ...opcoes.respostas };
  const janela: string[] = [];
  const dialogos: unknown[] = [];
  const erros: string[] = [];
  const mensagens: string[] = [];
  const respostas_do_dialogo: (string[] | string | null)[] = [];
  const falhas: Falha[] = (opcoes.falhas ?? []).map((f) => ({ ...f }));
  const esperas: { comando: string; n: number; resolver: (c: Chamada) => void }[] = [];
  const seguras: { comando: string; solta: Promise<void> }[] = [];

  const respondidas = (comando: string) => chamadas.filter((c) => c.comando === comando && c.resposta);
  const avisar_esperas = () => {
    for (const e of [...esperas]) {
      const feitas = respondidas(e.comando);
      if (feitas.length >= e.n) {
        esperas.splice(esperas.indexOf(e), 1);
        e.resolver(feitas[e.n - 1]!);
      }
    }
  };
  const falha_para = (comando: string): Falha | undefined => {
    const f = falhas.find((x) => x.comando === comando && (x.vezes === undefined || x.vezes > 0));
    if (f && f.vezes !== undefined) f.vezes -= 1;
    return f;
  };

  page.on('console', (m) => {
    mensagens.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') erros.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => erros.push(`page: ${e.message}`));

  await page.exposeFunction(LIGACOES.invocar, async (comando: string, argumentos: Record<string, unknown>) => {
    const chamada: Chamada = { comando, argumentos };
    chamadas.push(chamada);
    eventos.push(`→${comando}`);
    const falha = falha_para(comando);
    let resposta: Resposta = falha ? { ok: false, e: falha.erro } : await programa.enviar(comando, argumentos);
    const troca = trocas[comando];
    if (troca) resposta = troca(resposta, argumentos);
    const atraso = opcoes.atrasos?.[comando];
    if (atraso) await new Promise((r) => setTimeout(r, atraso));
    const segura = seguras.findIndex((x) => x.comando === comando);
    if (segura >= 0) await seguras.splice(segura, 1)[0]!.solta;
    chamada.resposta = resposta;
    eventos.push(`←${comando}`);
    avisar_esperas();
    return resposta;
  });
  await page.exposeFunction(LIGACOES.abrir, async (pedido: unknown) => {
    dialogos.push(pedido);
    return respostas_do_dialogo.length > 0 ? respostas_do_dialogo.shift() : null;
  });
  await page.exposeFunction(LIGACOES.janela, async (operacao: string) => {
    janela.push(operacao);
  });
  await page.exposeFunction(LIGACOES.violacao, async (texto: string) => {
    erros.push(`policy: ${texto}`);
  });
  await page.addInitScript(concha_falsa, LIGACOES);
  if (opcoes.na_pagina) {
    await page.addInitScript(`window[${JSON.stringify(LIGACOES.na_pagina)}] = (${opcoes.na_pagina.toString()});`);
  }
  if (opcoes.idioma !== undefined || opcoes.tema !== undefined) {
    await page.addInitScript(
      ([idioma, tema]) => {
        // Only on the first load, so that a reload keeps what the page stored itself.
        if (sessionStorage.getItem('__lumora_teste_preparado')) return;
        sessionStorage.setItem('__lumora_teste_preparado', '1');
        if (idioma !== null) localStorage.setItem('idioma', idioma);
        if (tema !== null) localStorage.setItem('tema', tema);
      },
      [opcoes.idioma ?? null, opcoes.tema ?? null] as const,
    );
  }
  if (opcoes.hoje) await page.clock.setFixedTime(instante_do_dia(opcoes.hoje));

  const respondido = (comando: string, n = 1) =>
    new Promise<Chamada>((resolver) => {
      esperas.push({ comando, n, resolver });
      avisar_esperas();
    });
  const pronto = async (n = 1) => {
    await respondido('ver', n);
    await quadro_desenhado(page);
  };

  const sessao: Sessao = {
    page,
    contexto,
    pasta: programa.pasta,
    chamadas,
    eventos,
    janela,
    dialogos,
    erros,
    console: mensagens,
    dialogo_responde: (r) => void respostas_do_dialogo.push(r),
    arrastar: (tipo, caminhos) =>
      page.evaluate(
        ([nome, evento]) => (window as unknown as Record<string, (e: unknown) => number>)[nome]!(evento),
        [LIGACOES.arrasto, { tipo, caminhos, x: 200, y: 200 }] as const,
      ),
    async soltar(caminhos) {
      await sessao.arrastar('entrar', caminhos);
      await sessao.arrastar('mover');
      await sessao.arrastar('soltar', caminhos);
    },
    falhar: (comando, erro, vezes) => void falhas.unshift({ comando, erro, vezes }),
    trocar_resposta(comando, troca) {
      if (troca) trocas[comando] = troca;
      else delete trocas[comando];
    },
    segurar(comando) {
      let soltar!: () => void;
      seguras.push({ comando, solta: new Promise<void>((r) => (soltar = r)) });
      return soltar;
    },
    nomes: () => chamadas.map((c) => c.comando),
    respondido,
    pronto,
    async recarregar() {
      const antes = respondidas('ver').length;
      await page.reload();
      if (opcoes.esperar !== false) await pronto(antes + 1);
    },
    async foto(nome) {
      const arquivo = path.join(PASTA_FOTOS, `${nome}.png`);
      await mkdir(path.dirname(arquivo), { recursive: true });
      // Entry and fade animations are shown at their end, as a person sees the page a moment later.
      await page.screenshot({ path: arquivo, animations: 'disabled', caret: 'hide' });
      return arquivo;
    },
    async fechar() {
      await contexto.close().catch(() => {});
      await Promise.all([servidor.fechar(), programa.fechar()]);
    },
  };

  await opcoes.preparar?.(page);
  await page.goto(servidor.url, { waitUntil: opcoes.esperar_carga === false ? 'commit' : 'load' });
  if (opcoes.esperar !== false) await pronto();
  return sessao;
}

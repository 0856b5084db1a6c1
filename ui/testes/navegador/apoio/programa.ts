// The real command driver, one child process per page, on a temporary data folder.
import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { createInterface } from 'node:readline';
import { existsSync } from 'node:fs';
import { chmod, mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

/** The ui folder of this checkout. */
export const PASTA_UI = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
/** The repository's root. */
export const RAIZ = path.resolve(process.env.LUMORA_RAIZ ?? path.join(PASTA_UI, '..'));
export const COMANDOS = path.resolve(RAIZ, process.env.LUMORA_COMANDOS ?? 'build/app/lumora-comandos');

export type Resposta = { ok: true; v: unknown } | { ok: false; e: unknown };

export interface Programa {
  /** The temporary folder that stands for the user's home. */
  casa: string;
  /** The program's data folder (carteira.json, relatorios/). */
  pasta: string;
  enviar(comando: string, argumentos: unknown): Promise<Resposta>;
  fechar(): Promise<void>;
}

/**
 * The PATH for the driver: a test that put its own `xdg-open` first keeps it; any other gets one
 * that does nothing, so that no test ever starts a real browser or file manager.
 */
async function path_sem_abridor_real(casa: string): Promise<string> {
  const path_atual = process.env.PATH ?? '';
  const primeira = path_atual.split(':')[0];
  if (primeira && existsSync(path.join(primeira, 'xdg-open'))) return path_atual;
  const bin = path.join(casa, 'bin');
  await mkdir(bin, { recursive: true });
  await writeFile(path.join(bin, 'xdg-open'), '#!/bin/sh\nexit 0\n');
  await chmod(path.join(bin, 'xdg-open'), 0o755);
  return `${bin}:${path_atual}`;
}

export async function iniciar_programa(carteira?: unknown, idioma_do_programa?: string): Promise<Programa> {
  const casa = await mkdtemp(path.join(tmpdir(), 'lumora-pagina-'));
  const config = path.join(casa, 'config');
  const pasta = path.join(config, 'Lumora System', 'Lumora Subscriptions');
  if (carteira !== undefined) {
    await mkdir(pasta, { recursive: true });
    const texto = typeof carteira === 'string' ? carteira : JSON.stringify(carteira, null, 2);
    await writeFile(path.join(pasta, 'carteira.json'), texto);
  }
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    XDG_CONFIG_HOME: config,
    HOME: casa,
    PATH: await path_sem_abridor_real(casa),
  };
  delete env.APPDATA;
  if (idioma_do_programa) env.LUMORA_SUBSCRIPTIONS_IDIOMA = idioma_do_programa;
  const filho: ChildProcessWithoutNullStreams = spawn(COMANDOS, [], { env, stdio: ['pipe', 'pipe', 'pipe'] });
  let saida_de_erro = '';
  filho.stderr.on('data', (d) => (saida_de_erro += String(d)));

  // The driver answers one line per call, in the order of the calls.
  const esperando: ((r: Resposta) => void)[] = [];
  let terminou = false;
  const falha_do_programa = (): Resposta => ({
    ok: false,
    e: `lumora-comandos ended: ${saida_de_erro.trim() || 'no output'}`,
  });
  createInterface({ input: filho.stdout }).on('line', (linha) => {
    const proximo = esperando.shift();
    if (proximo) proximo(JSON.parse(linha) as Resposta);
  });
  filho.on('exit', () => {
    terminou = true;
    for (const r of esperando.splice(0)) r(falha_do_programa());
  });
  filho.on('error', (erro) => {
    saida_de_erro += String(erro);
  });

  return {
    casa,
    pasta,
    enviar(comando, argumentos) {
      if (terminou) return Promise.resolve(falha_do_programa());
      return new Promise<Resposta>((resolve) => {
        esperando.push(resolve);
        filho.stdin.write(JSON.stringify({ c: comando, a: argumentos }) + '\n');
      });
    },
    async fechar() {
      if (!terminou) {
        const saiu = new Promise((r) => filho.once('exit', r));
        filho.stdin.end();
        const prazo = setTimeout(() => filho.kill('SIGKILL'), 5000);
        await saiu;
        clearTimeout(prazo);
      }
      await rm(casa, { recursive: true, force: true });
    },
  };
}

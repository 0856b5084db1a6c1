import { existsSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, test } from 'vitest';
import {
  abrir_pagina,
  assinatura,
  carteira_de,
  dia_mais,
  lista_realista,
  type OpcoesPagina,
  type Sessao,
} from './apoio';
import type { Aviso, Carteira, Painel } from '../../src/tipos';
import { ir, quadro } from './passos';

const HOJE = '2026-12-17';

/** Every subscription of the realistic list, and a trial that ended five days ago. */
function lista_com_teste_acabado(extra: Partial<Carteira> = {}): Carteira {
  const base = lista_realista(HOJE);
  const acabou = assinatura(14, {
    nome: 'Max',
    servico: 'max',
    categoria: 'video',
    valor: 3490,
    proxima: dia_mais(HOJE, 25),
    situacao: { tipo: 'teste', termina: dia_mais(HOJE, -5) },
  });
  return carteira_de([...base.assinaturas, acabou], extra);
}

const BOTOES: Record<Aviso['tipo'], string[]> = {
  apos_cancelamento: ['Pedir o estorno'],
  cobranca_em_dobro: ['Pedir o estorno'],
  teste_acabando: ['Como cancelar', 'Editar'],
  renovacao_anual: ['Como cancelar', 'Editar'],
  aumento: ['Como cancelar', 'Editar'],
  mesmo_servico: ['Como cancelar', 'Editar'],
  teste_acabou: ['Mudar para Ativa'],
  cobranca: [],
  sobreposicao: [],
};

let s: Sessao | undefined;
afterEach(async () => {
  if (s) expect(s.erros).toEqual([]);
  await s?.fechar();
  s = undefined;
});

async function abrir_avisos(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  s = await abrir_pagina({ hoje: HOJE, idioma: 'pt-BR', carteira: lista_com_teste_acabado(), ...opcoes });
  await ir(s, 'avisos');
  await s.page.locator('.opcao-linha').first().waitFor();
  return s;
}


/** The Painel of the last reply that carried one. */
function painel(sessao: Sessao): Painel {
  const com_painel = sessao.chamadas.filter((c) => c.resposta?.ok && ['ver', 'avisar_dias'].includes(c.comando));
  return (com_painel.at(-1)!.resposta as { v: Painel }).v;
}

const cartoes = (sessao: Sessao) => sessao.page.locator('.avisos .aviso-card');
const cartao = (sessao: Sessao, tipo: Aviso['tipo']) => cartoes(sessao).nth(painel(sessao).alertas.findIndex((a) => a.tipo === tipo));
const seletor_dias = (sessao: Sessao) => sessao.page.locator('.opcao-linha select');
const chave = (sessao: Sessao) => sessao.page.getByRole('switch');
const entrada_autostart = (sessao: Sessao) => path.join(sessao.pasta, '..', '..', 'autostart', 'lumora-subscriptions.desktop');
const nomes_das_opcoes = (sessao: Sessao) => seletor_dias(sessao).locator('option').allInnerTexts();

describe('the alerts', () => {
  test('one card per alert in the program order, with the buttons of its kind', async () => {
    s = await abrir_avisos();
    const alertas = painel(s).alertas;
    expect(new Set(alertas.map((a) => a.tipo))).toEqual(new Set(Object.keys(BOTOES)));
    await expect(cartoes(s).count()).resolves.toBe(alertas.length);
    for (const [i, a] of alertas.entries()) {
      const c = cartoes(s).nth(i);
      expect(await c.getAttribute('class')).toBe(`aviso-card ${a.nivel}`);
      expect(await c.locator('.aviso-t > b').innerText()).toBe(a.titulo);
      expect(await c.locator('.acoes button').allInnerTexts()).toEqual(BOTOES[a.tipo]);
      // A card without buttons keeps no empty row for them.
      await expect(c.locator('.acoes').count()).resolves.toBe(BOTOES[a.tipo].length > 0 ? 1 : 0);
    }
    const estorno = cartao(s, 'apos_cancelamento').locator('button');
    expect(await estorno.getAttribute('class')).toBe('btn btn-primary');
    expect(await cartao(s, 'aumento').locator('button').evaluateAll((b) => b.map((x) => x.className))).toEqual([
      'btn btn-outline',
      'btn btn-ghost',
    ]);
    await s.foto('telas-b/avisos-claro');
  });

  test.each([
    ['apos_cancelamento', 'Pedir o estorno', 'Smart Fit'],
    ['cobranca_em_dobro', 'Pedir o estorno', 'iCloud+ 200 GB'],
    ['teste_acabando', 'Como cancelar', 'Disney+'],
  ] as const)('%s leads to the cancel screen with the subscription chosen', async (tipo, botao, nome) => {
    s = await abrir_avisos();
    await cartao(s, tipo).getByRole('button', { name: botao }).click();
    await expect(s.page.locator('.nav-b.on').innerText()).resolves.toContain('Cancelar');
    const escolhida = s.page.locator('.canc-lista [role="radio"][aria-checked="true"]');
    expect(await escolhida.innerText()).toContain(nome);
    if (botao === 'Pedir o estorno') {
      const tipo_escolhido = s.page.locator('.tipos-carta [aria-checked="true"]');
      expect(await tipo_escolhido.innerText()).toContain('Pedir o estorno');
    }
  });

  test.each([
    ['aumento', 'Editar', 'Spotify Família'],
    ['teste_acabou', 'Mudar para Ativa', 'Max'],
  ] as const)('%s opens the editor on the subscription', async (tipo, botao, nome) => {
    s = await abrir_avisos();
    await cartao(s, tipo).getByRole('button', { name: botao }).click();
    const editor = s.page.getByRole('dialog');
    await editor.waitFor();
    expect(await editor.locator('input.lic-in').first().inputValue()).toBe(nome);
  });

  test('no alerts: the empty card and the settings under it', async () => {
    s = await abrir_avisos({ carteira: carteira_de([]) });
    expect(await s.page.locator('.card.vazio').innerText()).toBe('Nada para avisar hoje.');
    await expect(cartoes(s).count()).resolves.toBe(0);
    await expect(s.page.locator('.opcao-linha').count()).resolves.toBe(2);
  });
});

describe('advance notice', () => {
  test('a list that never set it shows 3 days; a choice is sent at once and recomputes the alerts', async () => {
    s = await abrir_avisos();
    expect(await seletor_dias(s).inputValue()).toBe('3');
    expect(await nomes_das_opcoes(s)).toEqual([
      '1 dia de antecedência',
      '2 dias de antecedência',
      '3 dias de antecedência',
      '5 dias de antecedência',
      '7 dias de antecedência',
      '10 dias de antecedência',
    ]);
    const cobrancas = () => painel(s!).alertas.filter((a) => a.tipo === 'cobranca').length;
    const antes = cobrancas();
    await seletor_dias(s).selectOption('7');
    await s.respondido('avisar_dias');
    await quadro(s);
    expect(s.chamadas.find((c) => c.comando === 'avisar_dias')!.argumentos).toEqual({ dias: 7, hoje: HOJE });
    expect(painel(s).avisar_dias).toBe(7);
    expect(cobrancas()).toBeGreaterThan(antes);
    await expect(cartoes(s).count()).resolves.toBe(painel(s).alertas.length);
    expect(await seletor_dias(s).inputValue()).toBe('7');
  });

  test('a stored value outside the choices shows as itself and sends nothing until a choice', async () => {
    s = await abrir_avisos({ carteira: lista_com_teste_acabado({ avisar_dias: 15 }) });
    expect(await seletor_dias(s).inputValue()).toBe('15');
    expect((await nomes_das_opcoes(s)).at(-1)).toBe('15 dias de antecedência');
    expect(s.nomes()).not.toContain('avisar_dias');
    // The first choice, the one a plain select would have shown, can be picked.
    await seletor_dias(s).selectOption('1');
    await s.respondido('avisar_dias');
    await quadro(s);
    expect(s.chamadas.find((c) => c.comando === 'avisar_dias')!.argumentos).toEqual({ dias: 1, hoje: HOJE });
    expect(await nomes_das_opcoes(s)).toHaveLength(6);
  });

  test('a failed choice says so and the select keeps the value in force', async () => {
    s = await abrir_avisos({ falhas: [{ comando: 'avisar_dias', erro: { erro: 'disco', mensagem: 'sem espaço' } }] });
    await seletor_dias(s).selectOption('10');
    await s.respondido('avisar_dias');
    await quadro(s);
    expect(await s.page.locator('.erro-box').innerText()).toBe('Não foi possível guardar a lista neste computador (sem espaço).');
    expect(await seletor_dias(s).inputValue()).toBe('3');
  });
});

describe('alert at logon', () => {
  test('the switch follows the program: on writes the autostart entry, off removes it', async () => {
    s = await abrir_avisos();
    expect(await chave(s).getAttribute('aria-checked')).toBe('false');
    expect(await chave(s).getAttribute('class')).toBe('toggle');
    await chave(s).click();
    await s.respondido('aviso_ao_ligar');
    await quadro(s);
    expect(s.chamadas.filter((c) => c.comando === 'aviso_ao_ligar').map((c) => c.argumentos)).toEqual([{ ligar: true }]);
    expect(await chave(s).getAttribute('aria-checked')).toBe('true');
    expect(await chave(s).getAttribute('class')).toBe('toggle on');
    expect(existsSync(entrada_autostart(s))).toBe(true);

    await chave(s).click();
    await s.respondido('aviso_ao_ligar', 2);
    await quadro(s);
    expect(s.chamadas.filter((c) => c.comando === 'aviso_ao_ligar').at(-1)!.argumentos).toEqual({ ligar: false });
    expect(await chave(s).getAttribute('aria-checked')).toBe('false');
    expect(existsSync(entrada_autostart(s))).toBe(false);
  });

  test('a refused entry shows the program text and leaves the switch as it was, until the next click', async () => {
    s = await abrir_avisos();
    // A file where the autostart folder should be: the program cannot write the entry.
    const no_caminho = path.join(s.pasta, '..', '..', 'autostart');
    writeFileSync(no_caminho, '');
    await chave(s).click();
    await s.respondido('aviso_ao_ligar');
    await quadro(s);
    expect(await s.page.locator('.erro-box').innerText()).toBe('O Windows não criou a tarefa: Not a directory (os error 20)');
    expect(await chave(s).getAttribute('aria-checked')).toBe('false');
    await s.page.locator('.stage .scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await s.foto('telas-b/avisos-erro');
    await seletor_dias(s).selectOption('5');
    await s.respondido('avisar_dias');
    await quadro(s);
    await expect(s.page.locator('.erro-box').count()).resolves.toBe(1);
    rmSync(no_caminho);
    await chave(s).click();
    await s.respondido('aviso_ao_ligar', 2);
    await quadro(s);
    await expect(s.page.locator('.erro-box').count()).resolves.toBe(0);
    expect(await chave(s).getAttribute('aria-checked')).toBe('true');
  });

  test('clicks while the command runs do nothing', async () => {
    s = await abrir_avisos({ atrasos: { aviso_ao_ligar: 500 } });
    await chave(s).evaluate((b: HTMLButtonElement) => {
      b.click();
      b.click();
      b.click();
    });
    await quadro(s);
    expect(await chave(s).isDisabled()).toBe(true);
    await s.respondido('aviso_ao_ligar');
    await quadro(s);
    expect(await chave(s).isDisabled()).toBe(false);
    expect(s.nomes().filter((n) => n === 'aviso_ao_ligar')).toHaveLength(1);
  });

  test('without the program details the switch shows off and a click switches on', async () => {
    s = await abrir_avisos({ falhas: [{ comando: 'sobre', erro: 'indisponível' }] });
    expect(await chave(s).getAttribute('aria-checked')).toBe('false');
    await chave(s).click();
    await s.respondido('aviso_ao_ligar');
    expect(s.chamadas.find((c) => c.comando === 'aviso_ao_ligar')!.argumentos).toEqual({ ligar: true });
  });
});

describe('keyboard', () => {
  test('settings and actions with keys alone', async () => {
    s = await abrir_avisos();
    const { page } = s;
    await seletor_dias(s).focus();
    await page.keyboard.press('ArrowDown');
    await s.respondido('avisar_dias');
    expect(s.chamadas.find((c) => c.comando === 'avisar_dias')!.argumentos).toMatchObject({ dias: 5 });
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('role'))).toBe('switch');
    await page.keyboard.press('Space');
    await s.respondido('aviso_ao_ligar');
    await quadro(s);
    expect(await chave(s).getAttribute('aria-checked')).toBe('true');

    await cartao(s, 'apos_cancelamento').getByRole('button').focus();
    await page.keyboard.press('Enter');
    await expect(page.locator('.nav-b.on').innerText()).resolves.toContain('Cancelar');
  });
});

describe('looks', () => {
  test.each([
    ['pt-BR', 'escuro'],
    ['ar', 'claro'],
    ['ar', 'escuro'],
  ])('%s %s', async (idioma, tema) => {
    s = await abrir_avisos({ idioma, tema });
    await s.foto(`telas-b/avisos-${idioma}-${tema}`);
    await s.page.locator('.stage .scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await s.foto(`telas-b/avisos-${idioma}-${tema}-fim`);
  });
});

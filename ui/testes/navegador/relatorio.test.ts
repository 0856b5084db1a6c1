import { mkdir, rename, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, expect, test } from 'vitest';
import { lista_realista, type OpcoesPagina, type Sessao } from './apoio';
import { abridor_falso, chamadas_de, em_foco, foto, parado, sessao_por_teste, tab_ate, texto, trocar_idioma } from './telas_c';

const HOJE = '2026-12-17';
const abridor = abridor_falso();

const abrir = sessao_por_teste({ carteira: lista_realista(HOJE), hoje: HOJE });

async function abrir_dialogo(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  const s = await abrir(opcoes);
  await s.respondido('sobre');
  await s.page.locator('.rail-foot .btn').click();
  await parado(s.page);
  return s;
}

const dialogo = (s: Sessao) => s.page.locator('[role="dialog"]');
const campos = (s: Sessao) => dialogo(s).locator('input');
const planilha = (s: Sessao) => dialogo(s).locator('.pay-f .btn-outline');
const relatorio = (s: Sessao) => dialogo(s).locator('.pay-f .btn-primary');
const pasta = (s: Sessao) => dialogo(s).locator('.pay-f .link');
const fechar = (s: Sessao) => dialogo(s).locator('.pay-x');

/** Presses a button that writes a file and waits until the answer is drawn. */
async function gerar(s: Sessao, botao: ReturnType<typeof relatorio>, comando: string) {
  const n = chamadas_de(s, comando).length;
  await botao.click();
  const chamada = await s.respondido(comando, n + 1);
  await parado(s.page);
  return chamada;
}

/** Clicks the backdrop in the window's top corner, away from the card. */
const clicar_no_fundo = (s: Sessao) => s.page.mouse.click(6, 6);

describe('relatório e planilha', () => {
  test('campos vazios vão como null, os outros como digitados, e a mensagem nomeia o último arquivo', async () => {
    const s = await abrir_dialogo();
    expect(await dialogo(s).getAttribute('aria-label')).toBe('Relatório e planilha');
    expect(await pasta(s).getAttribute('title')).toBe(path.join(s.pasta, 'relatorios'));
    expect(await dialogo(s).locator('.conf-ic svg').getAttribute('width')).toBe('16');

    const c1 = await gerar(s, relatorio(s), 'gerar_relatorio');
    expect(c1.argumentos).toEqual({ empresa: null, feitoPor: null, hoje: HOJE });
    expect(await texto(dialogo(s).locator('.summary-box'))).toBe(
      'Salvo em assinaturas-2026-12-17.html e aberto. Para ter em PDF, mande imprimir e escolha "Salvar como PDF".',
    );

    await campos(s).nth(0).fill('   ');
    await campos(s).nth(1).fill(' Ana Souza ');
    const c2 = await gerar(s, relatorio(s), 'gerar_relatorio');
    expect(c2.argumentos).toEqual({ empresa: '   ', feitoPor: ' Ana Souza ', hoje: HOJE });

    const c3 = await gerar(s, planilha(s), 'gerar_planilha');
    expect(c3.argumentos).toEqual({ hoje: HOJE });
    expect(await texto(dialogo(s).locator('.summary-box'))).toMatch(/^Salvo em assinaturas-2026-12-17\.csv e aberto\./);

    const relatorios = path.join(s.pasta, 'relatorios');
    // Each opener runs on its own, so they may finish in any order.
    expect((await abridor.abertos(3)).sort()).toEqual([
      path.join(relatorios, 'assinaturas-2026-12-17.csv'),
      path.join(relatorios, 'assinaturas-2026-12-17.html'),
      path.join(relatorios, 'assinaturas-2026-12-17.html'),
    ]);
    expect(s.erros).toEqual([]);
  });

  test('enquanto escreve: botões desligados, ícone girando, o fundo não fecha e a pasta abre', async () => {
    const s = await abrir_dialogo({ atrasos: { gerar_planilha: 1500 } });
    await planilha(s).click();
    await expect.poll(() => relatorio(s).isDisabled()).toBe(true);
    expect(await planilha(s).isDisabled()).toBe(true);
    expect(await fechar(s).isDisabled()).toBe(true);
    const animacao = await relatorio(s).locator('svg').evaluate((e) => getComputedStyle(e).animationName);
    expect(animacao).toBe('spin');

    await clicar_no_fundo(s);
    await pasta(s).click();
    await s.respondido('abrir_relatorios');
    expect(await dialogo(s).count()).toBe(1);

    await s.respondido('gerar_planilha');
    await parado(s.page);
    expect(await relatorio(s).isDisabled()).toBe(false);
    expect(await fechar(s).isDisabled()).toBe(false);
    expect(await relatorio(s).locator('svg').evaluate((e) => getComputedStyle(e).animationName)).toBe('none');
    expect(await dialogo(s).locator('.summary-box').count()).toBe(1);
  });

  test('só fecha com um clique que começa e termina no fundo, e abre de novo vazio', async () => {
    const s = await abrir_dialogo();
    await campos(s).nth(0).fill('Contabilidade');
    // A text selection dragged from a field out onto the backdrop.
    const caixa = (await campos(s).nth(0).boundingBox())!;
    await s.page.mouse.move(caixa.x + 20, caixa.y + caixa.height / 2);
    await s.page.mouse.down();
    await s.page.mouse.move(6, 6, { steps: 5 });
    await s.page.mouse.up();
    expect(await dialogo(s).count()).toBe(1);
    await dialogo(s).locator('.lic-body').click();
    expect(await dialogo(s).count()).toBe(1);

    await clicar_no_fundo(s);
    expect(await dialogo(s).count()).toBe(0);
    await s.page.locator('.rail-foot .btn').click();
    expect(await campos(s).nth(0).inputValue()).toBe('');
    await fechar(s).click();
    expect(await dialogo(s).count()).toBe(0);
  });

  test('um arquivo que não pode ser escrito mostra o erro do sistema e o diálogo continua usável', async () => {
    const s = await abrir_dialogo();
    await gerar(s, planilha(s), 'gerar_planilha');
    // The reports folder's place is taken by a file: nothing can be written there.
    const relatorios = path.join(s.pasta, 'relatorios');
    await rename(relatorios, `${relatorios}.antes`);
    await writeFile(relatorios, '');

    const c = await gerar(s, relatorio(s), 'gerar_relatorio');
    expect(c.resposta).toEqual({ ok: false, e: expect.stringMatching(/\(os error \d+\)$/) });
    const caixas = dialogo(s).locator('.summary-box, .erro-box');
    expect(await caixas.evaluateAll((l) => l.map((e) => e.className))).toEqual(['summary-box', 'erro-box']);
    expect(await texto(dialogo(s).locator('.erro-box'))).toBe((c.resposta as { e: string }).e);
    expect(await texto(dialogo(s).locator('.summary-box'))).toMatch(/assinaturas-2026-12-17\.csv/);
    expect(await relatorio(s).isDisabled()).toBe(false);

    // Opening the folder fails the same way, and says so.
    await pasta(s).click();
    await s.respondido('abrir_relatorios');
    await parado(s.page);
    expect(await dialogo(s).locator('.erro-box').count()).toBe(1);

    // The next attempt clears the error; a saved file replaces the message.
    await rm(relatorios);
    await mkdir(relatorios);
    await gerar(s, relatorio(s), 'gerar_relatorio');
    expect(await dialogo(s).locator('.erro-box').count()).toBe(0);
    expect(await texto(dialogo(s).locator('.summary-box'))).toMatch(/assinaturas-2026-12-17\.html/);
  });

  test('continua aberto ao trocar o idioma, com os campos, e o erro do programa fica como veio', async () => {
    const s = await abrir_dialogo();
    await campos(s).nth(0).fill('Contabilidade Exemplo');
    await campos(s).nth(1).fill('Ana');
    s.falhar('gerar_relatorio', 'Falha ao gravar (os error 28)', 1);
    await gerar(s, relatorio(s), 'gerar_relatorio');
    const titulo = await texto(dialogo(s).locator('h3'));

    await trocar_idioma(s, 'en');
    await parado(s.page);
    expect(await dialogo(s).count()).toBe(1);
    expect(await campos(s).nth(0).inputValue()).toBe('Contabilidade Exemplo');
    expect(await campos(s).nth(1).inputValue()).toBe('Ana');
    expect(await texto(dialogo(s).locator('h3'))).not.toBe(titulo);
    expect(await dialogo(s).getAttribute('aria-label')).toBe(await texto(dialogo(s).locator('h3')));
    expect(await texto(dialogo(s).locator('.erro-box'))).toBe('Falha ao gravar (os error 28)');
  });

  test('pelo teclado: abre com o foco no primeiro campo, o Tab fica no diálogo, nenhuma tecla fecha', async () => {
    const s = await abrir_dialogo();
    await fechar(s).click();
    const k = s.page.keyboard;
    await s.page.locator('.rail-foot .btn').focus();
    await k.press('Enter');
    await parado(s.page);
    expect(await s.page.evaluate(() => document.activeElement === document.querySelector('[role="dialog"] input'))).toBe(
      true,
    );
    await k.type('Contabilidade');
    await k.press('Tab');
    await k.type('Ana');
    await tab_ate(s.page, '.pay-f .btn-primary');
    await k.press('Enter');
    expect((await s.respondido('gerar_relatorio')).argumentos).toMatchObject({ empresa: 'Contabilidade', feitoPor: 'Ana' });
    await parado(s.page);
    // The button had the focus while it was disabled; the keyboard is back on it.
    expect(await em_foco(s.page)).toContain('btn-primary');
    await k.press('Shift+Tab');
    await k.press('Enter');
    await s.respondido('gerar_planilha');
    await parado(s.page);
    await k.press('Shift+Tab');
    await k.press(' ');
    await s.respondido('abrir_relatorios');

    // Tab from the last control wraps to the first, and back.
    await tab_ate(s.page, '.pay-f .btn-primary');
    await k.press('Tab');
    expect(await em_foco(s.page)).toContain('pay-x');
    await k.press('Shift+Tab');
    expect(await em_foco(s.page)).toContain('btn-primary');

    await k.press('Escape');
    expect(await dialogo(s).count()).toBe(1);
    await tab_ate(s.page, '.pay-x');
    await k.press('Enter');
    expect(await dialogo(s).count()).toBe(0);
    expect(await em_foco(s.page)).toContain('Relatório e planilha');
    expect(s.erros).toEqual([]);
  });

  test.each([
    ['pt-BR', 'claro'],
    ['pt-BR', 'escuro'],
    ['ar', 'claro'],
    ['ar', 'escuro'],
  ])('fotos do diálogo: %s, tema %s', async (idioma, tema) => {
    const s = await abrir_dialogo({ idioma, tema });
    await foto(s, `relatorio-vazio-${idioma}-${tema}`);
    await campos(s).nth(0).fill(idioma === 'ar' ? 'مكتب المحاسبة' : 'Contabilidade Exemplo Ltda.');
    await gerar(s, planilha(s), 'gerar_planilha');
    s.falhar('gerar_relatorio', 'No space left on device (os error 28)', 1);
    await gerar(s, relatorio(s), 'gerar_relatorio');
    await foto(s, `relatorio-${idioma}-${tema}`);
    expect(s.erros).toEqual([]);
  });
});

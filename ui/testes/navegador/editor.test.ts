import { afterEach, describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { abrir_pagina, assinatura, carteira_de, dia_mais, lista_realista, type Sessao } from './apoio';
import { f, foto, FOTOS, HOJE, ir, lista_pequena, parado, texto, textos, ultimo_painel } from './telas_a';
import type { Assinatura } from '../../src/tipos';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

const d = (n: number) => dia_mais(HOJE, n);

async function abrir_lista(opcoes: Parameters<typeof abrir_pagina>[0] = {}): Promise<Sessao> {
  const sessao = await abrir_pagina({ hoje: HOJE, carteira: lista_pequena(), ...opcoes });
  await ir(sessao, 'lista');
  return sessao;
}

async function editar(p: Page, nome: string): Promise<void> {
  await p.locator('.linha', { hasText: nome }).first().click();
  await parado(p);
}

const modal = (p: Page) => p.locator('.modal');
const salvar = (p: Page) => p.locator('.pay-f .btn-primary');
const fechado = (p: Page) => expect.poll(() => modal(p).count(), { timeout: 10_000 }).toBe(0);

/** The record the last `salvar` sent. */
function enviado(s: Sessao): Assinatura {
  const c = s.chamadas.filter((x) => x.comando === 'salvar').at(-1)!;
  expect(c.argumentos.hoje).toBe(HOJE);
  expect(Object.keys(c.argumentos)).toEqual(['assinatura', 'hoje']);
  return c.argumentos.assinatura as Assinatura;
}

describe('editor', () => {
  test('registro novo: campos em branco, nome com o foco, sem tirar nem cancelar', async () => {
    s = await abrir_lista();
    const p = s.page;
    await p.locator('.lista-topo .btn-primary').click();
    await parado(p);
    expect(await modal(p).getAttribute('role')).toBe('dialog');
    expect(await modal(p).getAttribute('aria-modal')).toBe('true');
    expect(await modal(p).getAttribute('aria-label')).toBe('Assinatura');
    expect(await texto(p.locator('.pay-h h3'))).toBe(f('ed-titulo-nova'));
    expect(await texto(p.locator('.pay-h p'))).toBe(f('ed-sub-nova'));
    expect(await p.getByLabel(f('ed-nome')).evaluate((e) => e === document.activeElement)).toBe(true);
    expect(await p.getByLabel(f('ed-nome')).inputValue()).toBe('');
    expect(await p.getByLabel('Valor').inputValue()).toBe('');
    expect(await p.getByLabel('Valor').getAttribute('placeholder')).toBe('39,90');
    expect(await p.getByLabel('Valor').getAttribute('inputmode')).toBe('decimal');
    expect(await p.getByLabel('Moeda').inputValue()).toBe('BRL');
    expect(await textos(p.getByLabel('Moeda').locator('option'))).toEqual(['BRL', 'USD', 'EUR', 'GBP', 'JPY']);
    expect(await textos(p.getByLabel(f('ed-cobra'), { exact: true }).locator('option'))).toEqual([
      'por mês', 'por ano', 'por semana', 'a cada 2 meses', 'a cada 3 meses', 'a cada 6 meses',
    ]);
    expect(await p.getByLabel('Próxima cobrança').inputValue()).toBe(HOJE);
    expect(await p.getByLabel('Situação').inputValue()).toBe('ativa');
    expect(await textos(p.getByLabel('Situação').locator('option'))).toEqual(['Ativa', f('ed-sit-teste'), 'Pausada', f('ed-sit-cancelada')]);
    expect(await p.getByLabel('Categoria').inputValue()).toBe('outros');
    expect(await p.getByLabel('Categoria').locator('option').count()).toBe(17);
    expect(await textos(p.locator('.lic-l'))).toEqual([
      f('ed-nome'), 'Valor', 'Moeda', f('ed-cobra'), 'Próxima cobrança', 'Situação', 'Categoria', f('ed-como-paga'), 'Responsável',
      'Centro de custo', 'Notas',
    ]);
    expect(await textos(p.locator('.pay-f button'))).toEqual([f('tb-fechar'), f('lista-acrescentar')]);
  });

  test('nome e valor conferidos na página, o nome antes; nada é enviado', async () => {
    s = await abrir_lista();
    const p = s.page;
    await p.locator('.lista-topo .btn-primary').click();
    await salvar(p).click();
    expect(await texto(p.locator('.erro-box'))).toBe('Dê um nome para a assinatura.');
    await p.getByLabel(f('ed-nome')).fill('   ');
    await salvar(p).click();
    expect(await texto(p.locator('.erro-box'))).toBe('Dê um nome para a assinatura.');
    await p.getByLabel(f('ed-nome')).fill('Jornal');
    for (const valor of ['', '0', 'abc', '0,00']) {
      await p.getByLabel('Valor').fill(valor);
      await salvar(p).click();
      expect(await texto(p.locator('.erro-box'))).toBe('Confira o valor (ex.: 39,90).');
    }
    expect(s.nomes()).not.toContain('salvar');
    expect(await modal(p).count()).toBe(1);
  });

  test('registro novo enviado campo por campo; a lista mostra o que o programa respondeu', async () => {
    s = await abrir_lista();
    const p = s.page;
    await p.locator('.lista-topo .btn-primary').click();
    await p.getByLabel(f('ed-nome')).fill('  Meu Jornal  ');
    await p.getByLabel('Valor').fill('1.234');
    await p.getByLabel('Moeda').selectOption('USD');
    await p.getByLabel(f('ed-cobra'), { exact: true }).selectOption('semanal');
    await p.getByLabel('Próxima cobrança').fill(d(8));
    await p.getByLabel('Situação').selectOption('teste');
    expect(await p.getByLabel(f('ed-teste-acaba')).inputValue()).toBe(HOJE);
    await p.getByLabel(f('ed-teste-acaba')).fill(d(5));
    await p.getByLabel('Categoria').selectOption('noticias');
    expect(await texto(p.locator('.pay-h h3'))).toBe(f('ed-titulo-nova'));
    await p.getByLabel(f('ed-como-paga')).fill('Pix');
    await p.getByLabel('Responsável').fill('Ana');
    await p.getByLabel('Centro de custo').fill('Casa');
    await p.getByLabel('Notas').fill('plano família');
    await salvar(p).click();
    await fechado(p);
    const r = enviado(s);
    expect(Object.entries(r)).toEqual(
      Object.entries({
        id: 0,
        nome: 'Meu Jornal',
        servico: null,
        categoria: 'noticias',
        valor: 123400,
        moeda: 'USD',
        periodo: 'semanal',
        proxima: d(8),
        dia: null,
        situacao: { tipo: 'teste', termina: d(5) },
        pagamento: 'Pix',
        responsavel: 'Ana',
        centro_de_custo: 'Casa',
        notas: 'plano família',
        chave: null,
        historico: [],
        apos_cancelamento: [],
        duplicadas: [],
        vista_em: null,
        criada: null,
      }),
    );
    const linha = p.locator('.linha', { hasText: 'Meu Jornal' });
    expect(await texto(linha.locator('.linha-t > span').first())).toBe('US$ 1.234,00 por semana · próxima 05/01 · Pix');
    expect(ultimo_painel(s).assinaturas.some((a) => a.nome === 'Meu Jornal' && a.id === 9)).toBe(true);
  });

  test('registro editado volta com todos os campos do painel; valor lido de várias formas; dia da próxima', async () => {
    s = await abrir_lista();
    const p = s.page;
    for (const [digitado, centavos] of [['R$ 44,90', 4490], ['12,5', 1250], ['1.234', 123400]] as const) {
      const antes = ultimo_painel(s).assinaturas.find((a) => a.id === 1)!;
      await editar(p, 'Netflix');
      expect(await p.getByLabel('Valor').inputValue()).toBe((antes.valor / 100).toFixed(2).replace('.', ','));
      await p.getByLabel('Valor').fill(digitado);
      await p.getByLabel('Próxima cobrança').fill('2027-03-05');
      await salvar(p).click();
      await fechado(p);
      expect(Object.entries(enviado(s))).toEqual(
        Object.entries({ ...antes, valor: centavos, proxima: '2027-03-05', dia: 5 }),
      );
    }
  });

  // Billed on the 31st, next charged on the last day of February.
  const no_dia_31 = () =>
    carteira_de([assinatura(1, { nome: 'Nuvem', categoria: 'nuvem', valor: 1990, proxima: '2027-02-28', dia: 31 })]);
  const periodo = (p: Page, valor: string) => p.getByLabel(f('ed-cobra'), { exact: true }).selectOption(valor);
  const proxima = (p: Page, valor: string) => p.getByLabel('Próxima cobrança').fill(valor);
  const mudancas: [string, (p: Page) => Promise<unknown>, number | null][] = [
    ['só as notas', (p) => p.getByLabel('Notas').fill('conta da família'), 31],
    ['próxima mudada e desfeita', (p) => proxima(p, '2027-03-10').then(() => proxima(p, '2027-02-28')), 31],
    ['período mudado e desfeito', (p) => periodo(p, 'anual').then(() => periodo(p, 'mensal')), 31],
    ['próxima mudada', (p) => proxima(p, '2027-03-10'), 10],
    ['período mudado', (p) => periodo(p, 'trimestral'), 28],
    ['semanal', (p) => periodo(p, 'semanal'), null],
  ];
  test.each(mudancas)('dia de cobrança guardado ao salvar (%s)', async (_, mudar, dia) => {
    s = await abrir_lista({ carteira: no_dia_31() });
    const p = s.page;
    await editar(p, 'Nuvem');
    await mudar(p);
    await salvar(p).click();
    await fechado(p);
    expect(enviado(s).dia).toBe(dia);
    expect(ultimo_painel(s).assinaturas[0]!.dia).toBe(dia);
  });

  test('situação: do teste para cancelada leva o dia; ativa para teste propõe hoje; data apagada não muda nada', async () => {
    s = await abrir_lista();
    const p = s.page;
    await editar(p, 'Disney+');
    expect(await p.getByLabel(f('ed-teste-acaba')).inputValue()).toBe(d(2));
    await p.getByLabel('Situação').selectOption('cancelada');
    expect(await p.getByLabel(f('ed-cancelada-em')).inputValue()).toBe(d(2));
    // An emptied picker shows the date the record keeps.
    await p.getByLabel('Próxima cobrança').fill('');
    await p.getByLabel(f('ed-cancelada-em')).fill('');
    expect(await p.getByLabel('Próxima cobrança').inputValue()).toBe(d(2));
    expect(await p.getByLabel(f('ed-cancelada-em')).inputValue()).toBe(d(2));
    await salvar(p).click();
    await fechado(p);
    const r = enviado(s);
    expect([r.situacao, r.proxima, r.dia]).toEqual([{ tipo: 'cancelada', em: d(2) }, d(2), Number(d(2).slice(8))]);

    await editar(p, 'Spotify');
    expect(await p.getByLabel(f('ed-teste-acaba')).count()).toBe(0);
    await p.getByLabel('Situação').selectOption('teste');
    expect(await p.getByLabel(f('ed-teste-acaba')).inputValue()).toBe(HOJE);
    await p.getByLabel('Situação').selectOption('pausada');
    expect(await p.locator('.lic-l').count()).toBe(11);
  });

  test.each([
    ['Próxima cobrança', 'proxima'],
    [f('ed-teste-acaba'), 'situacao'],
  ] as const)('%s: a data apagada pelo teclado volta a aparecer, e é ela que vai', async (rotulo, campo) => {
    s = await abrir_lista();
    const p = s.page;
    await editar(p, 'Disney+');
    const data = p.getByLabel(rotulo, { exact: true });
    const guardada = await data.inputValue();
    await data.click();
    await p.keyboard.press('Control+A');
    await p.keyboard.press('Delete');
    expect(await data.inputValue()).toBe(guardada);
    expect(await data.evaluate((e) => (e as HTMLInputElement).validity.badInput)).toBe(false);
    await salvar(p).click();
    await fechado(p);
    const r = enviado(s);
    expect(campo === 'proxima' ? r.proxima : r.situacao).toEqual(
      campo === 'proxima' ? guardada : { tipo: 'teste', termina: guardada },
    );
  });

  test.each([
    ['invalida', '1000000,01', undefined, 'Confira o valor.'],
    ['nao_achada', '10', { erro: 'nao_achada' }, 'Essa assinatura não está mais na lista.'],
    ['disco', '10', { erro: 'disco', mensagem: 'No space left on device (os error 28)' },
      'Não foi possível guardar a lista neste computador (No space left on device (os error 28)).'],
    ['texto', '10', 'invalid args `assinatura`', 'invalid args `assinatura`'],
  ] as const)('salvar recusado (%s): o erro aparece e o diálogo fica como estava', async (_, valor, erro, mensagem) => {
    s = await abrir_lista();
    const p = s.page;
    if (erro !== undefined) s.falhar('salvar', erro, 1);
    await editar(p, 'Netflix');
    await p.getByLabel('Notas').fill('escrito antes');
    await p.getByLabel('Valor').fill(valor);
    await salvar(p).click();
    await expect.poll(() => p.locator('.erro-box').count()).toBe(1);
    expect(await texto(p.locator('.erro-box'))).toBe(mensagem);
    expect(await p.getByLabel('Notas').inputValue()).toBe('escrito antes');
    expect(await p.getByLabel('Valor').inputValue()).toBe(valor);
    expect(await salvar(p).isEnabled()).toBe(true);
    expect(s.nomes().filter((n) => n === 'salvar')).toHaveLength(1);
    // The program refused it: nothing changed in the list.
    expect(ultimo_painel(s).assinaturas.find((a) => a.id === 1)!.notas).toBe('');
  });

  test('tirar da lista: pergunta, desistir, falha que mantém a pergunta, e remoção', async () => {
    s = await abrir_lista({ atrasos: { remover: 800 } });
    const p = s.page;
    await editar(p, 'Spotify');
    await p.getByRole('button', { name: f('ed-tirar-da-lista') }).click();
    expect(await texto(p.locator('.pay-f .small'))).toBe('Tirar da lista? (Não cancela no serviço.)');
    await p.getByRole('button', { name: f('ed-nao'), exact: true }).click();
    expect(await p.locator('.pay-f .small').count()).toBe(0);

    s.falhar('remover', { erro: 'disco', mensagem: 'x' }, 1);
    await p.getByRole('button', { name: f('ed-tirar-da-lista') }).click();
    await p.getByRole('button', { name: f('ed-tirar'), exact: true }).click();
    await expect.poll(() => p.locator('.erro-box').count()).toBe(1);
    expect(await texto(p.locator('.erro-box'))).toBe('Não foi possível guardar a lista neste computador (x).');
    expect(await p.getByRole('button', { name: f('ed-tirar'), exact: true }).isEnabled()).toBe(true);

    await p.getByRole('button', { name: f('ed-tirar'), exact: true }).click();
    // The failure stays on screen while the next try runs.
    expect(await p.getByRole('button', { name: f('ed-tirar'), exact: true }).isDisabled()).toBe(true);
    expect(await texto(p.locator('.erro-box'))).toBe('Não foi possível guardar a lista neste computador (x).');
    await fechado(p);
    const remover = s.chamadas.filter((c) => c.comando === 'remover');
    expect(remover.map((c) => c.argumentos)).toEqual([{ id: 2, hoje: HOJE }, { id: 2, hoje: HOJE }]);
    expect(await p.locator('.linha', { hasText: 'Spotify' }).count()).toBe(0);
  });

  test('cancelar: só para quem estava ativa ao abrir; leva à tela de cancelar; a dica some ao pausar', async () => {
    s = await abrir_lista();
    const p = s.page;
    await editar(p, 'Globoplay');
    expect(await textos(p.locator('.pay-f button.link'))).toEqual([f('ed-tirar-da-lista')]);
    await p.getByLabel('Situação').selectOption('ativa');
    expect(await textos(p.locator('.pay-f button.link'))).toEqual([f('ed-tirar-da-lista')]);
    await p.locator('.pay-x').click();

    await editar(p, 'Netflix');
    expect(await texto(p.locator('.summary-box'))).toMatch(new RegExp(`^${f('ed-onde-cancelar')} \\S`));
    await p.getByLabel('Situação').selectOption('pausada');
    expect(await p.locator('.summary-box').count()).toBe(0);
    await p.getByLabel('Situação').selectOption('ativa');
    await p.getByRole('button', { name: f('ed-cancelar-esta') }).click();
    await fechado(p);
    expect(await texto(p.locator('.nav-b.on b'))).toBe(f('nav-cancelar'));
    expect(s.nomes()).toEqual(['sobre', 'definir_idioma', 'ver']);
  });

  test('fundo: só fecha um clique que começou e acabou nele; nunca durante um pedido', async () => {
    s = await abrir_lista({ atrasos: { salvar: 4000 } });
    const p = s.page;
    await editar(p, 'Netflix');
    const campo = await p.getByLabel('Notas').boundingBox();
    await p.getByLabel('Notas').fill('texto que não pode se perder');
    // Selecting text in a field and letting go over the backdrop.
    await p.mouse.move(campo!.x + 20, campo!.y + campo!.height / 2);
    await p.mouse.down();
    await p.mouse.move(5, 400, { steps: 5 });
    await p.mouse.up();
    expect(await modal(p).count()).toBe(1);
    expect(await p.getByLabel('Notas').inputValue()).toBe('texto que não pode se perder');
    // A press on the backdrop released inside the card.
    await p.mouse.move(5, 400);
    await p.mouse.down();
    await p.mouse.move(campo!.x + 20, campo!.y + 5, { steps: 5 });
    await p.mouse.up();
    expect(await modal(p).count()).toBe(1);

    await salvar(p).click();
    expect(await salvar(p).isDisabled()).toBe(true);
    expect(await p.locator('.pay-x').isDisabled()).toBe(true);
    expect(await p.locator('.pay-f .btn-ghost').isDisabled()).toBe(true);
    // Leaving for the cancel screen would close the editor under its request; the question may show.
    expect(await p.getByRole('button', { name: f('ed-cancelar-esta') }).isDisabled()).toBe(true);
    expect(await p.getByRole('button', { name: f('ed-tirar-da-lista') }).isEnabled()).toBe(true);
    await p.mouse.click(5, 400);
    await salvar(p).click({ force: true });
    expect(await modal(p).count()).toBe(1);
    await fechado(p);
    expect(s.nomes().filter((n) => n === 'salvar')).toHaveLength(1);

    await editar(p, 'Netflix');
    await p.mouse.click(5, 400);
    await fechado(p);
  });

  test('resposta que chega depois de trocar o idioma não fecha o editor novo nem volta o painel', async () => {
    s = await abrir_lista({ atrasos: { salvar: 4000 } });
    const p = s.page;
    await editar(p, 'Spotify');
    await p.getByLabel('Valor').fill('99,90');
    await salvar(p).click();
    await p.locator('.tb-lang select').selectOption('en');
    await s.respondido('ver', 2);
    await s.respondido('salvar');
    await parado(p);
    expect(await modal(p).count()).toBe(1);
    expect(await p.locator('.pay-h h3').textContent()).toBe('Spotify');
    expect(await p.locator('.pay-f .btn-primary').isEnabled()).toBe(true);
    // The stage shows the English dashboard of `ver`, which already holds the save.
    await p.locator('.pay-x').click();
    await fechado(p);
    expect(await texto(p.locator('.linha', { hasText: 'Spotify' }).locator('.linha-d b'))).toBe('R$99.90');
    expect(s.nomes().slice(3)).toEqual(['salvar', 'definir_idioma', 'ver']);
  });

  test('subtítulo: histórico de preços, última cobrança vista ou acrescentada à mão; moeda fora da lista', async () => {
    s = await abrir_lista({
      carteira: carteira_de([
        assinatura(1, {
          nome: 'Três preços', valor: 3490, proxima: d(3),
          historico: [{ desde: '2025-01-10', valor: 2490 }, { desde: '2025-07-01', valor: 2990 }, { desde: '2026-11-01', valor: 3490 }],
        }),
        assinatura(2, { nome: 'Vista', valor: 1000, proxima: d(4), vista_em: '2026-12-04' }),
        assinatura(3, { nome: 'Franco', valor: 1500, moeda: 'CHF', proxima: d(5) }),
      ]),
    });
    const p = s.page;
    const casos = [
      ['Três preços', 'Preço: R$ 24,90 desde 10/01/2025 › R$ 29,90 desde 01/07/2025 › R$ 34,90 desde 01/11/2026'],
      ['Vista', 'Última cobrança vista no extrato em 04/12/2026.'],
      ['Franco', 'Acrescentada à mão.'],
    ];
    for (const [nome, sub] of casos) {
      await editar(p, nome!);
      expect(await texto(p.locator('.pay-h p'))).toBe(sub);
      if (nome === 'Franco') {
        expect(await textos(p.getByLabel('Moeda').locator('option'))).toEqual(['BRL', 'USD', 'EUR', 'GBP', 'JPY', 'CHF']);
        expect(await p.getByLabel('Moeda').inputValue()).toBe('CHF');
      }
      await p.locator('.pay-x').click();
      await fechado(p);
    }
  });

  test('teclado: o foco fica dentro do diálogo; Escape não fecha; salvar e fechar pelo teclado', async () => {
    s = await abrir_lista();
    const p = s.page;
    await editar(p, 'Netflix');
    for (let i = 0; i < 30; i++) {
      await p.keyboard.press(i % 3 === 0 ? 'Shift+Tab' : 'Tab');
      expect(await p.evaluate(() => !!document.activeElement?.closest('.pay'))).toBe(true);
    }
    await p.keyboard.press('Escape');
    expect(await modal(p).count()).toBe(1);
    await p.getByLabel(f('ed-nome')).focus();
    await p.keyboard.press('Control+A');
    await p.keyboard.type('Netflix Premium');
    expect(await texto(p.locator('.pay-h h3'))).toBe('Netflix Premium');
    await salvar(p).focus();
    await p.keyboard.press('Enter');
    await fechado(p);
    expect(enviado(s).nome).toBe('Netflix Premium');
  });

  test('nomes e notas em outra escrita e com marcação ficam como texto; ar e ja', async () => {
    s = await abrir_lista({
      idioma: 'ar',
      carteira: carteira_de([
        assinatura(1, { nome: 'شاهد <i>VIP</i>', valor: 1000, proxima: d(3), notas: 'خطة العائلة' }),
      ]),
    });
    const p = s.page;
    await editar(p, 'شاهد');
    expect(await p.locator('.pay-h h3').textContent()).toBe('شاهد <i>VIP</i>');
    expect(await p.locator('.pay-h h3').getAttribute('dir')).toBe('auto');
    expect(await p.locator('.modal i').count()).toBe(0);
    // Typed text keeps its own direction; an empty field reads its example in the page's.
    const direcoes = await p.locator('input.lic-in[type="text"]').evaluateAll((es) =>
      es.map((e) => [e.getAttribute('dir'), e.matches(':dir(rtl)')]),
    );
    expect(direcoes).toEqual([
      ['auto', true], [null, true], [null, true], [null, true], [null, true], ['auto', true],
    ]);
    await p.getByLabel('الاسم', { exact: true }).fill('Netflix');
    expect(await p.getByLabel('الاسم', { exact: true }).evaluate((e) => [e.getAttribute('dir'), e.matches(':dir(ltr)')])).toEqual([
      'auto',
      true,
    ]);
    expect(await p.locator('.lic-in[type="date"]').first().getAttribute('lang')).toBe('ar');
    expect(s.erros).toEqual([]);
    await s.fechar();

    s = await abrir_lista({ idioma: 'ja' });
    await s.page.locator('.lista-topo .btn-primary').click();
    expect(await s.page.locator('.lic-in').nth(1).getAttribute('placeholder')).toBe('39.90');
    expect(await s.page.locator('select.lic-in').first().inputValue()).toBe('JPY');
  });

  test.each(FOTOS)('fotos do editor com a lista realista (%s, %s)', async (idioma, tema) => {
    const hoje = '2026-12-17';
    s = await abrir_pagina({ carteira: lista_realista(hoje), hoje, idioma, tema });
    await ir(s, 'lista');
    await editar(s.page, 'Spotify');
    await foto(s, `editor-${idioma}-${tema}`);
    await s.page.locator('.pay-x').click();
    await s.page.locator('.lista-topo .btn-primary').click();
    await s.page.locator('.pay-f .btn-primary').click();
    await foto(s, `editor-novo-${idioma}-${tema}`);
    expect(s.erros).toEqual([]);
  });
});

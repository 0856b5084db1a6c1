import { describe, expect, test } from 'vitest';
import { carteira_de, lista_realista, type OpcoesPagina, type Sessao } from './apoio';
import type { Carta, Painel } from '../../src/tipos';
import enderecos from '../../../app/enderecos.json';
import { abridor_falso, chamadas_de, em_foco, foto, parado, sessao_por_teste, tab_ate, texto, trocar_idioma } from './telas_c';

const HOJE = '2026-12-17';
// The portal's address as the program admits it, and its domain name as its button shows it.
const PORTAL = enderecos.reclamacoes;
const DOMINIO = new URL(PORTAL).hostname.replace(/^www\./, '');
const abridor = abridor_falso();

const abrir = sessao_por_teste({ carteira: lista_realista(HOJE), hoje: HOJE });

async function abrir_cancelar(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  const s = await abrir(opcoes);
  await s.page.locator('.rail .nav-b').nth(5).click();
  await parado(s.page);
  return s;
}

function painel_inicial(s: Sessao): Painel {
  return (chamadas_de(s, 'ver')[0]!.resposta as { v: Painel }).v;
}

/** The list row whose name begins with `nome` (the whole name when it ends with "$"). */
const linha = (s: Sessao, nome: string) =>
  s.page.locator('.canc-lista .linha').filter({ has: s.page.locator('b', { hasText: new RegExp(`^${nome}`) }) });
const tipo = (s: Sessao, i: number) => s.page.locator('.tipos-carta [role="radio"]').nth(i);
const escrever = (s: Sessao) => s.page.locator('.canc-det .btn-primary', { has: s.page.locator('.lucide-pencil') });

/** Writes the letter and waits for it to be drawn; returns the call and the letter received. */
async function escrever_carta(s: Sessao): Promise<{ argumentos: Record<string, unknown>; carta: Carta }> {
  const n = chamadas_de(s, 'carta').length;
  await escrever(s).click();
  const chamada = await s.respondido('carta', n + 1);
  await parado(s.page);
  return { argumentos: chamada.argumentos, carta: (chamada.resposta as { v: Carta }).v };
}

async function direcao(l: import('playwright-core').Locator): Promise<string> {
  return l.evaluate((e) => getComputedStyle(e).direction);
}

describe('lista e detalhes', () => {
  test('ordem, tipo inicial, dica, portal só em BRL e linha de cancelada', async () => {
    const s = await abrir_cancelar();
    const nomes = await s.page.locator('.canc-lista .linha b').allTextContents();
    // Two double charges, then one charge after cancelling, then the active ones by name, then the rest.
    expect(nomes).toEqual([
      'iCloud+ 200 GB', 'Smart Fit', 'Academia <b>do bairro</b>', 'Amazon Prime', 'ChatGPT Plus', 'Disney+',
      'Duolingo Super', 'GitHub Copilot', 'Netflix', 'Netflix (conta da Bia)', 'Spotify Família',
      'The New York Times', 'Globoplay',
    ]);
    expect(await linha(s, 'iCloud').getAttribute('aria-checked')).toBe('true');
    expect(await tipo(s, 1).getAttribute('aria-checked')).toBe('true');

    const dicas = painel_inicial(s).dicas;
    const netflix = dicas.find((d) => d[0] === 'netflix')!;
    await linha(s, 'Netflix$').click();
    expect(await tipo(s, 0).getAttribute('aria-checked')).toBe('true');
    const onde = s.page.locator('.canc-det .card').first();
    expect(await texto(onde.locator('b').first())).toBe('Onde cancelar \u2068Netflix\u2069');
    expect(await onde.locator('p').first().textContent()).not.toBe('');
    await expect.poll(() => onde.locator('button', { hasText: 'Abrir o site oficial' }).count()).toBe(1);
    expect(await onde.locator('button', { hasText: DOMINIO }).count()).toBe(1);
    expect(netflix[1]).not.toBe('');

    await linha(s, 'ChatGPT').click();
    expect(await onde.locator('button', { hasText: DOMINIO }).count()).toBe(0);

    await linha(s, 'Academia').click();
    expect(await texto(onde.locator('p').first())).toMatch(/^Procure no site ou no app do serviço/);
    expect(await onde.locator('button', { hasText: 'Abrir o site oficial' }).count()).toBe(0);
    expect(await onde.locator('input[type="date"]').count()).toBe(1);

    await linha(s, 'Smart Fit').click();
    expect(await texto(onde.locator('p.small').last())).toBe('Cancelada em 07/11/2026. Depois disso cobrou 1 vez: peça o estorno.');
    expect(await onde.locator('input[type="date"]').count()).toBe(0);

    await linha(s, 'Globoplay').click();
    expect(await onde.locator('input[type="date"]').count()).toBe(0);
    expect(await onde.locator('text=Cancelada em').count()).toBe(0);
    expect(s.erros).toEqual([]);
  });

  test('com a lista vazia só mostra o aviso de lista vazia', async () => {
    const s = await abrir_cancelar({ carteira: carteira_de([]) });
    expect(await texto(s.page.locator('.wrap .card'))).toBe('Ainda não há assinaturas na lista.');
    expect(await s.page.locator('.canc').count()).toBe(0);
  });
});

describe('cartas', () => {
  const idioma_da_carta = (s: Sessao) => s.page.locator('.canc-det select');

  test('os três tipos em pt, en e ar: argumentos, texto recebido, idioma e direção', async () => {
    const s = await abrir_cancelar();
    await linha(s, 'Smart Fit').click();
    for (const [i, tipo_carta] of ['cancelamento', 'estorno', 'contestacao'].entries()) {
      await tipo(s, i).click();
      for (const [codigo, lang, dir] of [['pt', 'pt-BR', 'ltr'], ['en', 'en', 'ltr'], ['ar', 'ar', 'rtl']] as const) {
        await idioma_da_carta(s).selectOption(codigo);
        const { argumentos, carta } = await escrever_carta(s);
        expect(argumentos).toEqual({
          id: 4,
          tipo: tipo_carta,
          idioma: codigo,
          dados: { nome: '', conta: '', protocolo: '', cartao: '' },
          hoje: HOJE,
        });
        const bloco = s.page.locator('.carta');
        expect(await bloco.getAttribute('lang')).toBe(lang);
        expect(await direcao(bloco.locator('pre'))).toBe(dir);
        expect(await bloco.locator('.carta-h b').textContent()).toBe(carta.assunto);
        expect(await bloco.locator('pre').textContent()).toBe(carta.texto);
        // The note under the letter and the form keep the page's language and direction.
        const nota = bloco.locator('p.muted');
        expect(await nota.getAttribute('lang')).toBe('pt-BR');
        expect(await direcao(nota)).toBe('ltr');
        expect(await direcao(s.page.locator('.canc-det .form'))).toBe('ltr');
      }
    }
    const cartas = chamadas_de(s, 'carta').map((c) => (c.resposta as { v: Carta }).v.assunto);
    expect(new Set(cartas).size).toBe(9);
    expect(cartas[2]).toMatch(/[\u0600-\u06ff]/);
    expect(s.erros).toEqual([]);
  });

  test('numa página em árabe, a carta em português fica da esquerda para a direita', async () => {
    const s = await abrir_cancelar({ idioma: 'ar' });
    expect(await idioma_da_carta(s).inputValue()).toBe('ar');
    let { carta } = await escrever_carta(s);
    expect(await direcao(s.page.locator('.carta pre'))).toBe('rtl');
    expect(await s.page.locator('.carta pre').textContent()).toBe(carta.texto);
    await idioma_da_carta(s).selectOption('pt');
    ({ carta } = await escrever_carta(s));
    expect(await direcao(s.page.locator('.carta pre'))).toBe('ltr');
    expect(await s.page.locator('.carta').getAttribute('lang')).toBe('pt-BR');
    expect(await direcao(s.page.locator('.carta p.muted'))).toBe('rtl');
    expect(await direcao(s.page.locator('.canc-det .form'))).toBe('rtl');
    expect(carta.assunto).not.toMatch(/[\u0600-\u06ff]/);
  });

  test('dados digitados vão como estão; trocar de assinatura limpa a carta e volta o tipo, mas guarda os dados', async () => {
    const s = await abrir_cancelar();
    const campos = s.page.locator('.canc-det .form input');
    const dados = { nome: '  Ana Souza ', conta: 'ana@exemplo.com.br', protocolo: ' 123 456 ', cartao: '' };
    await campos.nth(0).fill(dados.nome);
    await campos.nth(1).fill(dados.conta);
    await campos.nth(2).fill(dados.protocolo);
    await tipo(s, 2).click();
    const { argumentos } = await escrever_carta(s);
    expect(argumentos.dados).toEqual(dados);
    expect(argumentos.tipo).toBe('contestacao');
    expect(await texto(escrever(s))).toBe('Escrever de novo');

    // Editing the details leaves the letter.
    await campos.nth(3).fill('Nubank final 9876');
    expect(await s.page.locator('.carta').count()).toBe(1);

    await linha(s, 'Netflix$').click();
    expect(await s.page.locator('.carta').count()).toBe(0);
    expect(await tipo(s, 0).getAttribute('aria-checked')).toBe('true');
    expect(await texto(escrever(s))).toBe('Escrever a carta');
    expect(await campos.nth(0).inputValue()).toBe(dados.nome);
    expect(await campos.nth(3).inputValue()).toBe('Nubank final 9876');

    // Choosing another kind or language clears the letter.
    await escrever_carta(s);
    await tipo(s, 1).click();
    expect(await s.page.locator('.carta').count()).toBe(0);
    await escrever_carta(s);
    await idioma_da_carta(s).selectOption('de');
    expect(await s.page.locator('.carta').count()).toBe(0);
  });

  test('trocar o idioma da tela recomeça o formulário, com a carta no novo idioma, e guarda a seleção', async () => {
    const s = await abrir_cancelar();
    await linha(s, 'Spotify').click();
    await s.page.locator('.canc-det .form input').first().fill('Ana');
    await tipo(s, 2).click();
    await escrever_carta(s);
    await trocar_idioma(s, 'en');
    await parado(s.page);
    expect(await s.page.locator('.canc-lista [aria-checked="true"] b').textContent()).toBe('Spotify Família');
    expect(await s.page.locator('.carta').count()).toBe(0);
    expect(await s.page.locator('.canc-det .form input').first().inputValue()).toBe('');
    expect(await tipo(s, 0).getAttribute('aria-checked')).toBe('true');
    expect(await idioma_da_carta(s).inputValue()).toBe('en');
  });

  // A reply held back while the choice changes must never show a letter for another choice.
  test.each([
    ['o tipo', async (s: Sessao) => void (await tipo(s, 2).click())],
    ['o idioma', async (s: Sessao) => void (await s.page.locator('.canc-det select').selectOption('en'))],
    ['a assinatura', async (s: Sessao) => void (await linha(s, 'Netflix$').click())],
  ])('uma carta que chega depois de trocar %s é descartada', async (_nome, trocar) => {
    const s = await abrir_cancelar({ atrasos: { carta: 800 } });
    await escrever(s).click();
    await trocar(s);
    await s.respondido('carta');
    await parado(s.page);
    expect(await s.page.locator('.carta').count()).toBe(0);
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(0);
    // A letter asked for afterwards still arrives.
    await escrever_carta(s);
    expect(await s.page.locator('.carta').count()).toBe(1);
  });

  test('uma carta que falha mostra o erro e a carta de antes fica', async () => {
    const s = await abrir_cancelar();
    const { carta } = await escrever_carta(s);
    s.falhar('carta', 'Essa assinatura não está mais na lista.', 1);
    await escrever_carta(s);
    expect(await texto(s.page.locator('.canc-det .erro-box'))).toBe('Essa assinatura não está mais na lista.');
    expect(await s.page.locator('.carta pre').textContent()).toBe(carta.texto);
    // The error stays when the selection changes, until the next letter is written.
    await linha(s, 'Netflix$').click();
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(1);
    await escrever_carta(s);
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(0);
  });
});

describe('copiar', () => {
  const copiar = (s: Sessao) => s.page.locator('.carta-h button');

  test('com permissão, copia assunto, linha vazia e corpo e diz que copiou', async () => {
    const s = await abrir_cancelar();
    await s.contexto.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(s.page.url()).origin });
    const { carta } = await escrever_carta(s);
    expect(await texto(copiar(s))).toBe('Copiar');
    await copiar(s).click();
    await expect.poll(() => copiar(s).allTextContents()).toEqual(['Copiado']);
    expect(await s.page.evaluate(() => navigator.clipboard.readText())).toBe(`${carta.assunto}\n\n${carta.texto}`);
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(0);
    // Writing again turns the copied mark off.
    await escrever_carta(s);
    expect(await texto(copiar(s))).toBe('Copiar');
  });

  // Chromium's headless clipboard always accepts a write from a click: the refusals are made
  // the way a browser that refuses shows them to the page.
  test.each([
    ['recusada', () => {
      Object.defineProperty(Clipboard.prototype, 'writeText', {
        value: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')),
      });
    }],
    ['ausente', () => {
      Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
    }],
  ])('com a área de transferência %s, diz que não copiou e a carta continua selecionável', async (_caso, recusar) => {
    const s = await abrir_cancelar();
    await s.page.evaluate(recusar);
    const { carta } = await escrever_carta(s);
    await copiar(s).click();
    await expect
      .poll(() => s.page.locator('.canc-det .erro-box').allTextContents())
      .toEqual(['Não deu para copiar. Selecione o texto e use Ctrl+C.']);
    expect(await texto(copiar(s))).toBe('Copiar');
    const selecionado = await s.page.locator('.carta pre').evaluate((pre) => {
      getSelection()!.selectAllChildren(pre);
      return getSelection()!.toString();
    });
    expect(selecionado).toBe(carta.texto);
    expect(await s.page.locator('.carta pre').evaluate((e) => getComputedStyle(e).userSelect)).not.toBe('none');
  });

  test('uma cópia que já deu certo não fica marcada quando a seguinte é recusada', async () => {
    const s = await abrir_cancelar();
    await s.contexto.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(s.page.url()).origin });
    await escrever_carta(s);
    await copiar(s).click();
    await expect.poll(() => copiar(s).allTextContents()).toEqual(['Copiado']);
    await s.page.evaluate(() => {
      Object.defineProperty(Clipboard.prototype, 'writeText', { value: () => Promise.reject(new Error('busy')) });
    });
    await copiar(s).click();
    await expect.poll(() => copiar(s).allTextContents()).toEqual(['Copiar']);
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(1);
  });
});

describe('links e marcar como cancelada', () => {
  test('o site oficial e o portal vão por abrir_link e o programa os abre', async () => {
    const s = await abrir_cancelar();
    const site = painel_inicial(s).dicas.find((d) => d[0] === 'netflix')![1];
    await linha(s, 'Netflix$').click();
    await s.page.getByRole('button', { name: 'Abrir o site oficial' }).click();
    await s.respondido('abrir_link');
    await s.page.getByRole('button', { name: DOMINIO }).click();
    await s.respondido('abrir_link', 2);
    expect(chamadas_de(s, 'abrir_link').map((c) => [c.argumentos, c.resposta])).toEqual([
      [{ url: site }, { ok: true, v: null }],
      [{ url: PORTAL }, { ok: true, v: null }],
    ]);
    // Each opener runs on its own, so they may finish in either order.
    expect((await abridor.abertos(2)).sort()).toEqual([site, PORTAL].sort());
    expect(await s.page.locator('.canc-det .erro-box').count()).toBe(0);
  });

  test('um link recusado mostra o texto do programa', async () => {
    const s = await abrir_cancelar();
    s.falhar('abrir_link', 'Endereço não permitido.', 1);
    await s.page.getByRole('button', { name: DOMINIO }).click();
    await expect.poll(() => s.page.locator('.canc-det .erro-box').allTextContents()).toEqual(['Endereço não permitido.']);
  });

  test('marcar com a data escolhida, e sem data o programa usa hoje', async () => {
    const s = await abrir_cancelar();
    await linha(s, 'Netflix$').click();
    const data = s.page.locator('.canc-det input[type="date"]');
    expect(await data.inputValue()).toBe(HOJE);
    expect(await data.getAttribute('lang')).toBe('pt-BR');
    await data.fill('2026-12-10');
    await s.page.getByRole('button', { name: 'Marcar como cancelada' }).click();
    const chamada = await s.respondido('marcar_cancelada');
    expect(chamada.argumentos).toEqual({ id: 1, em: '2026-12-10', hoje: HOJE });
    await parado(s.page);
    // Still selected, now among the inactive ones at the end, with the cancelled line.
    expect(await linha(s, 'Netflix$').getAttribute('aria-checked')).toBe('true');
    const nomes = await s.page.locator('.canc-lista .linha b').allTextContents();
    expect(nomes.slice(-2)).toEqual(['Globoplay', 'Netflix']);
    const onde = s.page.locator('.canc-det .card').first();
    expect(await texto(onde.locator('p.small').last())).toBe('Cancelada em 10/12/2026. Nenhuma cobrança depois disso.');
    expect(await data.count()).toBe(0);

    await linha(s, 'Spotify').click();
    await data.fill('');
    await s.page.getByRole('button', { name: 'Marcar como cancelada' }).click();
    expect((await s.respondido('marcar_cancelada', 2)).argumentos).toEqual({ id: 2, em: '', hoje: HOJE });
    await parado(s.page);
    expect(await texto(onde.locator('p.small').last())).toBe('Cancelada em 17/12/2026. Nenhuma cobrança depois disso.');
    expect(s.erros).toEqual([]);
  });
});

test('tudo pelo teclado: escolher, abrir páginas, escrever, copiar e marcar', async () => {
  const s = await abrir_cancelar();
  await s.contexto.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(s.page.url()).origin });
  const k = s.page.keyboard;
  const marcada = () => s.page.locator('.canc-lista [aria-checked="true"] b').textContent();

  await tab_ate(s.page, '.canc-lista .linha');
  expect(await em_foco(s.page)).toContain('iCloud+ 200 GB');
  await k.press('ArrowDown');
  expect(await marcada()).toBe('Smart Fit');
  expect(await em_foco(s.page)).toContain('Smart Fit');
  await k.press('End');
  expect(await marcada()).toBe('Globoplay');
  await k.press('ArrowDown');
  expect(await marcada()).toBe('iCloud+ 200 GB');
  while ((await marcada()) !== 'Netflix') await k.press('ArrowDown');

  await tab_ate(s.page, '.canc-det .btn-outline');
  await k.press('Enter');
  await s.respondido('abrir_link');
  await k.press('Tab');
  await k.press(' ');
  expect((await s.respondido('abrir_link', 2)).argumentos).toEqual({ url: PORTAL });

  await tab_ate(s.page, '.tipos-carta [role="radio"]');
  await k.press('ArrowRight');
  expect(await tipo(s, 1).getAttribute('aria-checked')).toBe('true');
  await k.press('Tab');
  await k.type('Ana Souza');
  await k.press('Tab');
  await k.type('ana@exemplo.com.br');
  await tab_ate(s.page, '.canc-det select');
  await k.press('ArrowDown');
  await tab_ate(s.page, '.canc-det .btn-primary:has(.lucide-pencil)');
  await k.press('Enter');
  const carta = await s.respondido('carta');
  expect(carta.argumentos).toMatchObject({
    id: 1,
    tipo: 'estorno',
    idioma: 'pt-PT',
    dados: { nome: 'Ana Souza', conta: 'ana@exemplo.com.br', protocolo: '', cartao: '' },
  });
  await parado(s.page);
  await tab_ate(s.page, '.carta-h button');
  await k.press('Enter');
  await expect.poll(() => s.page.locator('.carta-h button').allTextContents()).toEqual(['Copiado']);

  await tab_ate(s.page, '.opcao-linha .btn-primary', true);
  await k.press('Enter');
  expect((await s.respondido('marcar_cancelada')).argumentos).toEqual({ id: 1, em: HOJE, hoje: HOJE });
  await parado(s.page);
  // The button went away with the option row; the keyboard is back on the selected row.
  expect(await em_foco(s.page)).toContain('Netflix');
  expect(s.erros).toEqual([]);
});

test.each([
  ['pt-BR', 'claro'],
  ['pt-BR', 'escuro'],
  ['ar', 'claro'],
  ['ar', 'escuro'],
])('fotos de uma carta: %s, tema %s', async (idioma, tema) => {
  const s = await abrir_cancelar({ idioma, tema });
  await linha(s, 'Smart Fit').click();
  const campos = s.page.locator('.canc-det .form input');
  await campos.nth(0).fill(idioma === 'ar' ? 'سارة أحمد' : 'Ana Souza');
  await campos.nth(1).fill('ana@exemplo.com.br');
  await escrever_carta(s);
  await foto(s, `lista-${idioma}-${tema}`);
  await s.page.locator('.carta').scrollIntoViewIfNeeded();
  await foto(s, `carta-${idioma}-${tema}`);
  expect(s.erros).toEqual([]);
});

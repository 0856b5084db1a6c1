import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { afterAll, afterEach, describe, expect, test } from 'vitest';
import type { Locator } from 'playwright-core';
import { abrir_pagina, assinatura, ate, carteira_de, RAIZ, type OpcoesPagina, type Sessao } from './apoio';
import {
  ACHADAS_DO_ANO,
  escrever_extrato_com_valor_recusado,
  escrever_extratos_do_ano,
  escrever_recusados,
} from './extratos_do_ano';
import { ir, quadro } from './passos';

const HOJE = '2026-12-17';
const CORPUS = path.resolve(RAIZ, '../shared/corpus');

const pasta = mkdtempSync(path.join(tmpdir(), 'lumora-extratos-'));
const ano = escrever_extratos_do_ano(path.join(pasta, 'ano'));
afterAll(() => rmSync(pasta, { recursive: true, force: true }));

let s: Sessao | undefined;
afterEach(async () => {
  if (s) expect(s.erros).toEqual([]);
  await s?.fechar();
  s = undefined;
});


async function abrir_importar(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  s = await abrir_pagina({ hoje: HOJE, idioma: 'pt-BR', ...opcoes });
  await ir(s, 'importar');
  await s.page.locator('.drop').waitFor();
  return s;
}

/** Answers the open dialog with these paths, clicks the button and waits for the reply. */
async function escolher(sessao: Sessao, caminhos: string[] | null) {
  const antes = sessao.chamadas.filter((c) => c.comando === 'importar').length;
  sessao.dialogo_responde(caminhos);
  await sessao.page.locator('.drop button.btn-primary').click();
  if (caminhos && caminhos.length > 0) await sessao.respondido('importar', antes + 1);
  await quadro(sessao);
}


const linhas = (sessao: Sessao) => sessao.page.locator('.linha.achada');
const linha = (sessao: Sessao, nome: string) => linhas(sessao).filter({ hasText: nome });
const botao_guardar = (sessao: Sessao) => sessao.page.locator('button.btn-lg');
const ultima = (sessao: Sessao, comando: string) => sessao.chamadas.filter((c) => c.comando === comando).at(-1)!;

async function marcadas(sessao: Sessao): Promise<Record<string, string | null>> {
  const r: Record<string, string | null> = {};
  for (const l of await linhas(sessao).all()) r[(await l.locator('b').first().innerText()).trim()] = await l.getAttribute('aria-checked');
  return r;
}

/** Texts with the locale's no-break spaces written as plain ones. */
async function textos(l: Locator): Promise<string[]> {
  return (await l.allInnerTexts()).map(plano);
}

function plano(t: string): string {
  return t.replace(/[\u00a0\u202f]/g, ' ').trim();
}

describe('a year of statements', () => {
  test('what each file gave, the candidates with their starting ticks, instalments', async () => {
    s = await abrir_importar();
    const { page } = s;
    await expect(page.locator('.dicas-banco > div').count()).resolves.toBe(3);

    await escolher(s, [ano.conta, ano.cartao]);
    expect(ultima(s, 'importar').argumentos).toEqual({ caminhos: [ano.conta, ano.cartao], moeda: 'BRL', hoje: HOJE });
    expect(s.dialogos).toEqual([
      {
        titulo: 'Escolha os extratos (OFX ou CSV)',
        filtros: [
          { nome: 'Extratos', extensoes: ['ofx', 'qfx', 'csv', 'txt'] },
          { nome: 'Todos os arquivos', extensoes: ['*'] },
        ],
      },
    ]);

    await expect(page.locator('.dicas-banco').count()).resolves.toBe(0);
    const cartao = page.locator('.card.bloco').first();
    expect(await cartao.locator('> b').innerText()).toBe('63 lançamentos lidos, de 05/12/2025 a 21/11/2026');
    expect(await textos(cartao.locator('> div.small'))).toEqual([
      'conta 2026.csv: 52 lançamentos (CSV)',
      'fatura-cartao.ofx: 11 lançamentos (OFX, fatura de cartão)',
    ]);
    await expect(cartao.locator('.summary-box').count()).resolves.toBe(0);

    expect(await page.locator('.sec-h h3').first().innerText()).toBe('Achei 6 cobranças que se repetem');
    expect(await marcadas(s)).toEqual(Object.fromEntries(ACHADAS_DO_ANO.map((a) => [a.nome, String(a.marcada)])));

    const chips = async (nome: string) => textos(linha(s!, nome).locator('.linha-tags .chip'));
    expect(await chips('Netflix')).toEqual(['Certeza alta', 'Cobrou em dobro']);
    expect(await chips('Spotify')).toEqual(['Certeza alta', 'Subiu de R$ 21,90']);
    expect(await chips('Academia Boa Forma')).toEqual(['Certeza alta', 'Parou de cobrar']);
    expect(await chips('Clube Vinho')).toEqual(['Confira']);
    expect(await chips('Adobe')).toEqual(['Uma cobrança só', 'Período a confirmar']);
    await expect(linha(s, 'Netflix').locator('.chip.danger').count()).resolves.toBe(1);
    await expect(linha(s, 'Spotify').locator('.chip.warn svg').count()).resolves.toBe(1);
    // Icons the screen gives no size of its own draw at the common 16 px.
    for (const icone of [linha(s, 'Spotify').locator('.chip.warn svg'), page.locator('.drop-ic svg')])
      expect(await icone.getAttribute('width')).toBe('16');

    const pequena = (nome: string) => linha(s!, nome).locator('.linha-t > span').innerText();
    expect(await pequena('Spotify')).toBe('12 cobranças · última em 12/11/2026 · próxima por volta de 12/12');
    expect(await pequena('Academia Boa Forma')).toBe('8 cobranças · última em 15/07/2026');
    expect(await pequena('Adobe')).toBe('1 cobrança · última em 03/10/2026 · próxima por volta de 03/11');
    expect(await textos(linha(s, 'Disney+').locator('.linha-d > *'))).toEqual(['US$ 7,99', 'por mês']);
    expect(await textos(linha(s, 'Netflix').locator('.linha-d > *'))).toEqual(['R$ 55,90', 'por mês']);

    expect(await botao_guardar(s).innerText()).toBe('Guardar 4 assinaturas');
    const parcelados = page.locator('.sec-h').filter({ hasText: 'Compras parceladas' });
    await expect(parcelados.count()).resolves.toBe(1);
    const parcela = page.locator('.item');
    expect(await textos(parcela.locator('.item-t > *'))).toEqual(['Loja Moveis Casa', 'parcela 4 de 10 em 10/11/2026']);
    expect(await textos(parcela.locator('.item-d > *'))).toEqual(['R$ 150,00', 'faltam R$ 900,00']);
    await s.foto('telas-b/importar-resultado-claro');
  });

  test('keep and ignore round trip, then marks alone', async () => {
    s = await abrir_importar();
    const { page } = s;
    await escolher(s, [ano.conta, ano.cartao]);

    await linha(s, 'Academia Boa Forma').click();
    await linha(s, 'Adobe').getByRole('button').click();
    await linha(s, 'Netflix').click();
    await linha(s, 'Spotify').getByRole('button').click();
    await linha(s, 'Spotify').click();
    expect(await linha(s, 'Adobe').getAttribute('class')).toBe('linha achada apagada');
    expect(await linha(s, 'Adobe').getByRole('button').innerText()).toBe('Não é assinatura ✓');
    expect(await linha(s, 'Spotify').getByRole('button').getAttribute('aria-pressed')).toBe('false');
    expect(await botao_guardar(s).innerText()).toBe('Guardar 4 assinaturas');

    await botao_guardar(s).click();
    await s.respondido('guardar_encontradas');
    await quadro(s);
    const pedido = ultima(s, 'guardar_encontradas').argumentos as { ids: string[]; ignorar: string[]; hoje: string };
    expect([...pedido.ids].sort()).toEqual(['ACADEMIA BOA FORMA#0', 'CLUBE VINHO#0', 'disney#0', 'spotify#0']);
    expect(pedido.ignorar).toEqual(['adobe#0']);
    expect(pedido.hoje).toBe(HOJE);

    expect(await page.locator('.wrap > .summary-box').innerText()).toBe('4 assinaturas guardadas na lista. Ver o resumo');
    expect(await marcadas(s)).toEqual({ Netflix: 'false' });
    expect(await page.locator('.sec-h h3').first().innerText()).toBe('Achei 1 cobrança que se repete');
    expect(await botao_guardar(s).innerText()).toBe('Guardar escolhas');
    expect(await botao_guardar(s).isDisabled()).toBe(true);

    const lista = JSON.parse(readFileSync(path.join(s.pasta, 'carteira.json'), 'utf8'));
    expect(lista.assinaturas.map((a: { nome: string }) => a.nome)).toEqual(['Spotify', 'Academia Boa Forma', 'Clube Vinho', 'Disney+']);
    expect(lista.ignoradas).toHaveLength(1);

    // The ignored merchant is not proposed again; the kept ones are now in the list.
    await escolher(s, [ano.conta, ano.cartao]);
    expect(Object.keys(await marcadas(s))).toEqual(['Netflix']);
    expect(await page.locator('.card.bloco .summary-box').innerText()).toBe(
      '4 assinaturas da lista atualizadas com as cobranças do extrato.',
    );

    await linha(s, 'Netflix').getByRole('button').click();
    expect(await botao_guardar(s).isDisabled()).toBe(false);
    expect(await botao_guardar(s).innerText()).toBe('Guardar escolhas');
    await botao_guardar(s).click();
    await s.respondido('guardar_encontradas', 2);
    await quadro(s);
    expect(ultima(s, 'guardar_encontradas').argumentos).toMatchObject({ ids: [], ignorar: ['netflix#0'] });
    expect(await page.locator('.wrap > .summary-box').innerText()).toBe('0 assinaturas guardadas na lista. Ver o resumo');
    expect(await page.locator('.sec-h h3').first().innerText()).toBe('Nenhuma cobrança nova que se repete nestes extratos.');
    await expect(linhas(s).count()).resolves.toBe(0);
    await expect(botao_guardar(s).count()).resolves.toBe(0);

    await page.getByRole('button', { name: 'Ver o resumo' }).click();
    await expect(page.locator('.nav-b.on').innerText()).resolves.toContain('Resumo');
  });

  test('what the import changed in the list', async () => {
    const carteira = carteira_de([
      assinatura(1, {
        nome: 'Netflix',
        valor: 5590,
        servico: 'netflix',
        categoria: 'video',
        proxima: '2026-07-08',
        chave: 'NETFLIX.COM',
        situacao: { tipo: 'cancelada', em: '2026-06-01' },
      }),
      assinatura(2, {
        nome: 'Spotify',
        valor: 2190,
        servico: 'spotify',
        categoria: 'musica',
        proxima: '2026-06-12',
        chave: 'SPOTIFY',
        historico: [{ desde: '2025-01-12', valor: 2190 }],
      }),
    ]);
    s = await abrir_importar({ carteira });
    await escolher(s, [ano.conta]);
    // Names from the list are isolated from the sentence around them.
    expect(plano(await s.page.locator('.card.bloco .summary-box').innerText())).toBe(
      '1 assinatura da lista atualizada com as cobranças do extrato. \u2068Spotify\u2069 subiu de R$ 21,90 para R$ 23,90. ' +
        '\u2068Netflix\u2069 cobrou 7 vezes depois do cancelamento: veja em Avisos.',
    );
    // The reply's list replaced the frame's: the rail counts the new alert.
    await expect(s.page.locator('.nav-n').innerText()).resolves.toBe('1');
    await s.foto('telas-b/importar-resumo-da-lista');
  });
});

describe('a save the program refuses halfway', () => {
  test('the sent candidates leave, the error shows, the frame and the summary show what was added', async () => {
    s = await abrir_importar();
    const { page } = s;
    await escolher(s, [escrever_extrato_com_valor_recusado(path.join(pasta, 'valor-recusado'))]);
    expect(await marcadas(s)).toEqual({ Netflix: 'true', 'Construtora Alfa': 'true', 'Clube Vinho': 'true', Adobe: 'false' });
    expect(Object.keys(await marcadas(s))).toEqual(['Netflix', 'Construtora Alfa', 'Clube Vinho', 'Adobe']);
    await expect(page.locator('.nav-n').count()).resolves.toBe(0);

    await botao_guardar(s).click();
    const falha = await s.respondido('guardar_encontradas');
    await quadro(s);
    expect(falha.argumentos).toMatchObject({ ids: ['netflix#0', 'CONSTRUTORA ALFA#0', 'CLUBE VINHO#0'], ignorar: [] });
    expect(falha.resposta).toEqual({ ok: false, e: { erro: 'invalida', motivo: 'Confira o valor.' } });

    expect(await page.locator('.erro-box').innerText()).toBe('Confira o valor.');
    expect(await marcadas(s)).toEqual({ Adobe: 'false' });
    expect(await page.locator('.sec-h h3').first().innerText()).toBe('Achei 1 cobrança que se repete');
    await expect(page.locator('.wrap > .summary-box').count()).resolves.toBe(0);
    // Nothing that was sent can be sent again.
    expect(await botao_guardar(s).isDisabled()).toBe(true);

    // The list read again reached the frame: the kept Netflix brings its double charge's alert.
    await ate(() => s!.nomes().slice(-2)).toEqual(['guardar_encontradas', 'ver']);
    await s.respondido('ver', 2);
    await quadro(s);
    await expect(page.locator('.nav-n').innerText()).resolves.toBe('1');
    await s.foto('telas-b/importar-guardou-em-parte');

    // A second save counts only what it adds.
    await linha(s, 'Adobe').click();
    await botao_guardar(s).click();
    const segunda = await s.respondido('guardar_encontradas', 2);
    await quadro(s);
    expect(segunda.argumentos).toMatchObject({ ids: ['adobe#0'], ignorar: [] });
    expect(await page.locator('.wrap > .summary-box').innerText()).toBe('1 assinatura guardada na lista. Ver o resumo');
    await expect(page.locator('.erro-box').count()).resolves.toBe(0);
    const lista = JSON.parse(readFileSync(path.join(s.pasta, 'carteira.json'), 'utf8'));
    expect(lista.assinaturas.map((a: { nome: string }) => a.nome)).toEqual(['Netflix', 'Adobe']);

    await page.getByRole('button', { name: 'Ver o resumo' }).click();
    expect(plano(await page.locator('h1').innerText())).toBe('Você paga R$ 142,90 por mês em assinaturas');
  });
});

describe('a save that could not write the list', () => {
  test('changed nothing: the candidates and their ticks stay, the list is not read again', async () => {
    s = await abrir_importar();
    await escolher(s, [ano.conta, ano.cartao]);
    const antes = await marcadas(s);
    s.falhar('guardar_encontradas', { erro: 'disco', mensagem: 'disco cheio (os error 28)' }, 1);
    await botao_guardar(s).click();
    await s.respondido('guardar_encontradas');
    await quadro(s);
    expect(await s.page.locator('.erro-box').innerText()).toBe(
      'Não foi possível guardar a lista neste computador (disco cheio (os error 28)).',
    );
    expect(await marcadas(s)).toEqual(antes);
    expect(s.nomes().at(-1)).toBe('guardar_encontradas');
  });
});

describe('a save answered after a newer import', () => {
  test.each([
    ['the import answers first', ['importar', 'guardar_encontradas']],
    ['the save answers first', ['guardar_encontradas', 'importar']],
  ] as const)('%s: the new result keeps its starting ticks and shows no saved count', async (_caso, ordem) => {
    s = await abrir_importar();
    const { page } = s;
    await escolher(s, [ano.conta]);
    const soltar = { guardar_encontradas: s.segurar('guardar_encontradas'), importar: s.segurar('importar') };
    await botao_guardar(s).click();
    await s.soltar([ano.cartao]);
    for (const comando of ordem) {
      soltar[comando]();
      await s.respondido(comando, comando === 'importar' ? 2 : 1);
      await quadro(s);
    }
    expect(s.eventos.filter((e) => e.startsWith('←')).slice(-2)).toEqual(ordem.map((c) => `←${c}`));
    expect(ultima(s, 'guardar_encontradas').argumentos).toMatchObject({
      ids: ['netflix#0', 'spotify#0', 'CLUBE VINHO#0'],
    });

    expect(await page.locator('.card.bloco > div.small').innerText()).toBe(
      'fatura-cartao.ofx: 11 lançamentos (OFX, fatura de cartão)',
    );
    expect(await marcadas(s)).toEqual({ 'Disney+': 'true' });
    expect(await botao_guardar(s).innerText()).toBe('Guardar 1 assinatura');
    await expect(page.locator('.wrap > .summary-box').count()).resolves.toBe(0);
  });
});

describe('a save while an import is being read', () => {
  test('waits for the reply: the program already offers the new candidates, not the ticked ones', async () => {
    s = await abrir_importar();
    await escolher(s, [ano.conta]);
    expect(await botao_guardar(s).isEnabled()).toBe(true);
    const soltar = s.segurar('importar');
    await s.soltar([ano.cartao]);
    await ate(() => s!.chamadas.filter((c) => c.comando === 'importar').length).toBe(2);
    await quadro(s);
    expect(await botao_guardar(s).isDisabled()).toBe(true);
    await botao_guardar(s).click({ force: true });
    // Ticks stay usable meanwhile.
    await linha(s, 'Netflix').click();
    expect(await linha(s, 'Netflix').getAttribute('aria-checked')).toBe('false');

    soltar();
    await s.respondido('importar', 2);
    await quadro(s);
    expect(await botao_guardar(s).isEnabled()).toBe(true);
    expect(s.nomes()).not.toContain('guardar_encontradas');
    const painel = (ultima(s, 'importar').resposta as { v: { painel: { assinaturas: unknown[] } } }).v.painel;
    expect(painel.assinaturas).toEqual([]);
  });
});

describe('refused files', () => {
  test('one line per file, with the reason in the danger colour; a dropped batch uses the currency chosen', async () => {
    const r = escrever_recusados(path.join(pasta, 'recusados'));
    s = await abrir_importar();
    const { page } = s;
    await page.locator('.drop select').selectOption('EUR');
    await s.soltar(Object.values(r));
    await s.respondido('importar');
    await quadro(s);
    expect(ultima(s, 'importar').argumentos).toEqual({ caminhos: Object.values(r), moeda: 'EUR', hoje: HOJE });

    const cartao = page.locator('.card.bloco').first();
    expect(await cartao.locator('> b').innerText()).toBe('0 lançamentos lidos');
    expect(await textos(cartao.locator('> div.small.txt-perigo'))).toEqual([
      'grande.csv: Arquivo grande demais para ser um extrato.',
      'vazio.csv: O arquivo está vazio.',
      'extrato.pdf: Arquivo PDF: exporte o extrato em OFX ou CSV no app ou no site do banco.',
      'planilha.xlsx: Arquivo do Excel (.xlsx): exporte o extrato em OFX ou CSV no app ou no site do banco.',
      'antiga.xls: Arquivo do Excel antigo (.xls): exporte o extrato em OFX ou CSV no app ou no site do banco.',
      'foto.png: Arquivo de imagem: exporte o extrato em OFX ou CSV no app ou no site do banco.',
      'notas.txt: Não achei lançamentos (data, descrição e valor) neste arquivo.',
      'nao-existe.ofx: Não deu para abrir o arquivo (No such file or directory (os error 2)).',
      'uma pasta.ofx: Não deu para abrir o arquivo (Is a directory (os error 21)).',
    ]);
    expect(await page.locator('.sec-h h3').innerText()).toBe('Nenhuma cobrança nova que se repete nestes extratos.');
    await s.foto('telas-b/importar-recusados');
  });

  test('a failed import shows its error and keeps the previous result', async () => {
    s = await abrir_importar();
    await escolher(s, [ano.cartao]);
    s.falhar('importar', { erro: 'disco', mensagem: 'disco cheio (os error 28)' }, 1);
    await escolher(s, [ano.conta]);
    expect(await s.page.locator('.erro-box').innerText()).toBe(
      'Não foi possível guardar a lista neste computador (disco cheio (os error 28)).',
    );
    expect(await marcadas(s)).toEqual({ 'Disney+': 'true' });
    await s.foto('telas-b/importar-erro');
    // The next import clears the error.
    await escolher(s, [ano.cartao]);
    await expect(s.page.locator('.erro-box').count()).resolves.toBe(0);
  });
});

describe('dialog and drops', () => {
  test('a cancelled dialog and a drop without paths send nothing', async () => {
    s = await abrir_importar();
    const { page } = s;
    await escolher(s, null);
    await escolher(s, []);
    expect(s.dialogos).toHaveLength(2);

    await s.arrastar('entrar', [ano.conta]);
    await quadro(s);
    expect(await page.locator('.drop').getAttribute('class')).toBe('drop over');
    await s.arrastar('sair');
    await quadro(s);
    expect(await page.locator('.drop').getAttribute('class')).toBe('drop');
    await s.arrastar('mover');
    await s.arrastar('soltar', []);
    await quadro(s);
    expect(await page.locator('.drop').getAttribute('class')).toBe('drop');
    expect(s.nomes()).not.toContain('importar');
    await expect(page.locator('.dicas-banco').count()).resolves.toBe(1);
  });

  test('while reading: the button waits, the currency stays usable, each drop sends its own import', async () => {
    s = await abrir_importar({ atrasos: { importar: 600 } });
    const { page } = s;
    await s.soltar([ano.cartao]);
    await quadro(s);
    expect(await page.locator('.drop b').innerText()).toBe('Lendo o extrato…');
    expect(await page.locator('.drop button.btn-primary').isDisabled()).toBe(true);
    await page.locator('.drop select').selectOption('USD');
    await s.soltar([ano.conta]);
    await s.respondido('importar', 2);
    await quadro(s);
    expect(s.chamadas.filter((c) => c.comando === 'importar').map((c) => c.argumentos.moeda)).toEqual(['BRL', 'USD']);
    expect(await page.locator('.drop b').innerText()).toBe('Arraste os arquivos OFX ou CSV para cá');
    expect(await page.locator('.card.bloco > div.small').innerText()).toBe('conta 2026.csv: 52 lançamentos (CSV)');
  });

  test('drops while another screen is shown do nothing; coming back shows the screen empty', async () => {
    s = await abrir_importar();
    await escolher(s, [ano.cartao]);
    await ir(s, 'lista');
    expect(await s.arrastar('entrar', [ano.conta])).toBe(0);
    expect(await s.arrastar('soltar', [ano.conta])).toBe(0);
    await ir(s, 'importar');
    await s.page.locator('.drop').waitFor();
    await expect(s.page.locator('.dicas-banco').count()).resolves.toBe(1);
    await expect(linhas(s).count()).resolves.toBe(0);
    expect(s.nomes().filter((n) => n === 'importar')).toHaveLength(1);
    // Back on the screen, one listener again.
    expect(await s.arrastar('sair')).toBe(1);
  });

  test('a listening set up only after the screen went away is ended when it arrives', async () => {
    s = await abrir_pagina({ hoje: HOJE, idioma: 'pt-BR' });
    // While held, the shell's answers to a listening (a promise of the stop function) wait.
    await s.page.evaluate(() => {
      const w = window as unknown as Record<string, unknown>;
      const resolver = Promise.resolve.bind(Promise);
      const esperando: (() => void)[] = [];
      w.__segurar = true;
      w.__liberar = () => {
        w.__segurar = false;
        return esperando.splice(0).map((f) => f()).length;
      };
      Promise.resolve = ((v?: unknown) =>
        typeof v === 'function' && w.__segurar
          ? new Promise((r) => esperando.push(() => r(v)))
          : resolver(v)) as typeof Promise.resolve;
    });
    const liberar = () => s!.page.evaluate(() => (window as unknown as { __liberar: () => number }).__liberar());
    await ir(s, 'importar');
    await s.page.locator('.drop').waitFor();
    await ir(s, 'lista');
    expect(await liberar()).toBe(1);
    await quadro(s);
    expect(await s.arrastar('soltar', [ano.conta])).toBe(0);
    expect(s.nomes()).not.toContain('importar');
  });

  test('a language change drops the result', async () => {
    s = await abrir_importar();
    await escolher(s, [ano.cartao]);
    await s.page.locator('.tb-lang select').selectOption('en');
    await s.pronto(2);
    await expect(s.page.locator('.dicas-banco').count()).resolves.toBe(1);
    await expect(linhas(s).count()).resolves.toBe(0);
  });
});

describe('texts from statements', () => {
  test('file names, found names and stored names are shown as text, isolated, never as markup', async () => {
    const linhas_csv = readFileSync(ano.conta, 'utf8').split('\r\n');
    for (let m = 1; m <= 6; m++) linhas_csv.push(`0${m}/0${m}/2026;<img src=x onerror=alert(1)> STREAM;-19,90`);
    const arquivo = path.join(pasta, '<b>negrito<b> كشف.csv');
    writeFileSync(arquivo, linhas_csv.join('\r\n'));
    const nome = '<i>Spotify</i> سبوتيفاي';
    const carteira = carteira_de([
      assinatura(1, { nome, valor: 2190, servico: 'spotify', categoria: 'musica', proxima: '2026-06-12', chave: 'SPOTIFY' }),
    ]);
    s = await abrir_importar({ carteira });
    await escolher(s, [arquivo]);
    const { page } = s;
    await expect(page.locator('.wrap i, .wrap img, .wrap b b').count()).resolves.toBe(0);
    expect(await page.locator('.card.bloco bdi').first().innerText()).toBe('<b>negrito<b> كشف.csv');
    expect(plano(await page.locator('.card.bloco .summary-box').innerText())).toContain(
      `\u2068${nome}\u2069 subiu de R$ 21,90 para R$ 23,90.`,
    );
    expect(await textos(linhas(s).locator('.linha-t > b'))).toContain('Img Src Onerror');
    for (const b of await linhas(s).locator('.linha-t > b').all()) expect(await b.getAttribute('dir')).toBe('auto');
  });
});

describe('keyboard', () => {
  test('every action of the screen with keys alone', async () => {
    s = await abrir_importar();
    const { page } = s;
    s.dialogo_responde([ano.conta, ano.cartao]);
    await page.locator('.drop button.btn-primary').focus();
    await page.keyboard.press('Enter');
    await s.respondido('importar');
    await quadro(s);

    await page.locator('.drop select').focus();
    await page.keyboard.press('ArrowDown');
    expect(await page.locator('.drop select').inputValue()).toBe('USD');

    const netflix = linha(s, 'Netflix');
    await netflix.focus();
    await page.keyboard.press('Space');
    expect(await netflix.getAttribute('aria-checked')).toBe('false');
    await page.keyboard.press('Enter');
    expect(await netflix.getAttribute('aria-checked')).toBe('true');
    // The row's own button takes the keys without ticking the row.
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Não é assinatura');
    await page.keyboard.press('Enter');
    expect(await netflix.getAttribute('aria-checked')).toBe('false');
    expect(await netflix.getAttribute('class')).toContain('apagada');
    await page.keyboard.press('Space');
    expect(await netflix.getAttribute('class')).not.toContain('apagada');
    // Tab goes on to the next row.
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('role'))).toBe('checkbox');

    await botao_guardar(s).focus();
    await page.keyboard.press('Enter');
    await s.respondido('guardar_encontradas');
    await quadro(s);
    const ver = page.getByRole('button', { name: 'Ver o resumo' });
    await ver.focus();
    await page.keyboard.press('Enter');
    await expect(page.locator('.nav-b.on').innerText()).resolves.toContain('Resumo');
  });
});

describe.skipIf(!existsSync(CORPUS))('real statements', () => {
  test('bank and card exports in OFX and CSV', async () => {
    const arquivos = [
      'csingley+ofxtools/tests/data/br_nubank_cc.ofx',
      'jseutter+ofxparse/tests/fixtures/checking.ofx',
      'reubano+csv2ofx/data/test/mint.csv',
      'reubano+csv2ofx/data/test/schwab-checking.csv',
    ].map((a) => path.join(CORPUS, a));
    s = await abrir_importar();
    await s.page.locator('.drop select').selectOption('USD');
    await escolher(s, arquivos);
    const cartao = s.page.locator('.card.bloco').first();
    expect(await cartao.locator('> b').innerText()).toBe('17 lançamentos lidos, de 31/03/2011 a 23/03/2024');
    expect(await textos(cartao.locator('> div.small'))).toEqual([
      'br_nubank_cc.ofx: 6 lançamentos (OFX, fatura de cartão)',
      'checking.ofx: 3 lançamentos (OFX)',
      'mint.csv: 4 lançamentos (CSV, fatura de cartão)',
      'schwab-checking.csv: 4 lançamentos (CSV)',
    ]);
    await expect(cartao.locator('.txt-perigo').count()).resolves.toBe(0);
  });
});

describe('looks', () => {
  test.each([
    ['pt-BR', 'claro'],
    ['pt-BR', 'escuro'],
    ['ar', 'claro'],
    ['ar', 'escuro'],
  ])('%s %s', async (idioma, tema) => {
    s = await abrir_importar({ idioma, tema });
    await escolher(s, [ano.conta, ano.cartao]);
    await linha(s, 'Adobe').getByRole('button').click();
    const rolagem = s.page.locator('.stage .scroll');
    await rolagem.evaluate((e) => e.scrollTo(0, 0));
    await s.foto(`telas-b/importar-${idioma}-${tema}`);
    await rolagem.evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await s.foto(`telas-b/importar-${idioma}-${tema}-fim`);
    expect(await s.page.locator('html').getAttribute('dir')).toBe(idioma === 'ar' ? 'rtl' : 'ltr');
  });
});
